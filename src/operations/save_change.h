#pragma once

#include "records/record_store.h"
#include "records/register_desk.h"

// Rewrites the store file after a change made in the window, an entry, an edit or rows brought
// back, and tells the user when the file did not take it or the system did not confirm it on
// the disk. The change stays in the list either way, also where the user declined to replace a
// file that the start could not keep. Returns what the save achieved.
SaveOutcome saveChange(RegisterDesk& desk);
