#pragma once

#include "records/record_store.h"
#include "records/register_desk.h"

// Every save of the running program: 录入, the deletions, and whatever else rewrites the store
// file goes through here, so that a store file that the start could not read, or could not
// copy, is never replaced without the user's yes. Asked and answered no, nothing is written
// (SaveOutcome::declined); otherwise the table is saved as saveRegister(path, table) saves it.
SaveOutcome saveRegister(RegisterDesk& desk);
