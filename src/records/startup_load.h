#pragma once

#include "records/register_desk.h"

// Fills the freshly built window's register from the store file and proposes the next
// specimen number. Tells the user when the file exists but cannot be read, and when it held
// what a save would not write back byte for byte; the file as found is then first copied
// beside it (found_copy.h). Where it could not be read, or no copy could be written, the first
// save asks before it replaces the file.
void startupLoad(RegisterDesk& desk);
