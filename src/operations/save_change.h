#pragma once

#include "interfaces/register_desk.h"

// Rewrites the store file after a change made in the window, an entry or an edit, and tells
// the user when the file did not take it or the system did not confirm it on the disk. The
// change stays in the list either way.
void saveChange(RegisterDesk& desk);
