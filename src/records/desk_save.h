#pragma once

#include "records/record_store.h"
#include "records/register_desk.h"

// Every save of the running program: 录入, the deletions, and whatever else rewrites the store
// file goes through here, so that a store file whose original could not be copied at start is
// never replaced before the user has been told so again. Then the table is saved as
// saveRegister(path, table) saves it.
SaveOutcome saveRegister(RegisterDesk& desk);
