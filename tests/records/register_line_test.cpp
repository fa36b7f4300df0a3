#include "register_line.h"

#include <gtest/gtest.h>

namespace {

SpecimenRecord cellsOf(const RegisterLine& line) {
    SpecimenRecord cells;
    for (int column = 0; column < kColumnCount; ++column)
        cells[column] = line.cell(column).toByteArray();
    return cells;
}

QByteArray joined(const SpecimenRecord& cells) {
    QByteArray line;
    for (int column = 0; column < kColumnCount; ++column)
        line += (column > 0 ? "---" : "") + cells[column];
    return line;
}

} // namespace

TEST(RegisterLine, MissingCellsAreEmpty) {
    const std::array<QByteArrayView, 2> given = {"7", "2"};
    const RegisterLine line(given);
    EXPECT_EQ(cellsOf(line), (SpecimenRecord{"7", "2", "", "", "", ""}));
    EXPECT_EQ(line.line(), "7---2------------");
    EXPECT_EQ(cellsOf(RegisterLine()), SpecimenRecord());
}

// Each edit replaces one cell whole, whatever its bytes, and leaves the others as they were;
// the line is always the cells joined by the separator.
TEST(RegisterLine, EditsChangeOneCellWhole) {
    const QByteArray highBytes("\xD6\xF9\x00\xFF", 4);
    const struct {
        int column;
        QByteArray text;
    } edits[] = {
        {DueDate, "12月14日"},
        {SpecimenNumber, "-"},
        {Location, "a---b"},
        {Location, ""},
        {GroupCount, QByteArray(5000, 'x')},
        {Age, "28-"},
        {MoldingDate, highBytes},
        {GroupCount, "3"},
        {DueDate, ""},
        {SpecimenNumber, "100001"},
    };
    RegisterLine line;
    SpecimenRecord expected;
    for (const auto& edit : edits) {
        line.setCell(edit.column, edit.text);
        expected[edit.column] = edit.text;
        ASSERT_EQ(cellsOf(line), expected) << "after setting column " << edit.column;
        ASSERT_EQ(line.line(), joined(expected));
    }
}

TEST(RegisterLine, ACellCanBeSetFromAnotherCellOfTheSameLine) {
    RegisterLine line(SpecimenRecord{"1", "2", "3层柱", "2026年12月11日8:00", "28", "1月8日"});
    line.setCell(SpecimenNumber, line.cell(MoldingDate));
    line.setCell(DueDate, line.cell(DueDate));
    EXPECT_EQ(cellsOf(line), (SpecimenRecord{"2026年12月11日8:00", "2", "3层柱",
                                             "2026年12月11日8:00", "28", "1月8日"}));
}
