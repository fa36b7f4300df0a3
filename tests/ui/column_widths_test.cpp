#include "ui/column_widths.h"

#include <gtest/gtest.h>

namespace {

// Number, groups, age and due date need 264 together; the molding date 140 whole and 128 to
// its hour; the location 40.
constexpr ColumnNeeds kNeeds{.number = 60,
                             .groups = 36,
                             .location = 40,
                             .moldingWhole = 140,
                             .moldingToTheHour = 128,
                             .age = 54,
                             .dueDate = 114};

struct Case {
    const char* name;
    int room;
    ColumnWidths widths;
};

const Case kCases[] = {
    {"RoomToSpareGoesToTheLocation", 500, {60, 36, 96, 140, 54, 114}},
    {"JustRoomForEverythingWhole", 444, {60, 36, 40, 140, 54, 114}},
    {"TheMoldingDateGivesUpItsMinutesFirst", 440, {60, 36, 40, 136, 54, 114}},
    {"TheMoldingDateKeepsItsHourAndTheListScrolls", 430, {60, 36, 40, 128, 54, 114}},
    {"TheDueDateStaysWholeInAnyRoom", 100, {60, 36, 40, 128, 54, 114}},
};

class ColumnWidthsOf : public testing::TestWithParam<Case> {};

TEST_P(ColumnWidthsOf, TheRoom) {
    EXPECT_EQ(columnWidths(kNeeds, GetParam().room), GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(Widths, ColumnWidthsOf, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
