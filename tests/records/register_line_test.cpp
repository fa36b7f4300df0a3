#include "records/register_line.h"

#include <gtest/gtest.h>

namespace {

SpecimenRecord cellsOf(const RegisterLine& line) {
    SpecimenRecord cells;
    for (const Column column : kColumns)
        cells[column] = line.cell(column).toByteArray();
    return cells;
}

QByteArray joined(const SpecimenRecord& cells) {
    QByteArray line;
    for (const Column column : kColumns)
        line += (column != Column::Number ? "---" : "") + cells[column];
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
        Column column;
        QByteArray text;
    } edits[] = {
        {Column::DueDate, "12月14日"},
        {Column::Number, "-"},
        {Column::Location, "a---b"},
        {Column::Location, ""},
        {Column::Groups, QByteArray(5000, 'x')},
        {Column::Age, "28-"},
        {Column::MoldingDate, highBytes},
        {Column::Groups, "3"},
        {Column::DueDate, ""},
        {Column::Number, "100001"},
    };
    RegisterLine line;
    SpecimenRecord expected;
    for (const auto& edit : edits) {
        line.setCell(edit.column, edit.text);
        expected[edit.column] = edit.text;
        ASSERT_EQ(cellsOf(line), expected) << "after setting column " << columnIndex(edit.column);
        ASSERT_EQ(line.line(), joined(expected));
    }
}

TEST(RegisterLine, ACellCanBeSetFromAnotherCellOfTheSameLine) {
    RegisterLine line(SpecimenRecord{"1", "2", "3层柱", "2026年12月11日8:00", "28", "1月8日"});
    line.setCell(Column::Number, line.cell(Column::MoldingDate));
    line.setCell(Column::DueDate, line.cell(Column::DueDate));
    EXPECT_EQ(cellsOf(line), (SpecimenRecord{"2026年12月11日8:00", "2", "3层柱",
                                             "2026年12月11日8:00", "28", "1月8日"}));
}
