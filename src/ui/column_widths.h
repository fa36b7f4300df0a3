#pragma once

#include "interfaces/column.h"

#include <array>

// The room each column needs, in pixels, to show its widest usual text whole: a due date with
// its mark and year, an age in degree-days, a molding date with its hour and minutes (whole)
// or cut just after its hour (at the least).
struct ColumnNeeds {
    int number;
    int groups;
    int location;
    int moldingWhole;
    int moldingToTheHour;
    int age;
    int dueDate;
};

using ColumnWidths = std::array<int, kColumnCount>;

// Shares the list's room out: the due date first, then the age, the specimen number and the
// groups whole; the molding date whole where the room allows and down to its hour where it
// does not; the location takes what is left, at least its own need, and shows a cut text in
// its tooltip. Where even that cannot be had, the list scrolls sideways.
ColumnWidths columnWidths(const ColumnNeeds& needs, int room);
