#pragma once

#include "records/register_desk.h"

// 录入: appends the entry fields as a new row, proposes the next number and group count,
// and rewrites the store file. Refuses an incomplete entry, one whose due date lies in a year
// the clock cannot give, and one the file could not carry back unchanged.
void enterRecord(RegisterDesk& desk);
