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

namespace {

struct ProblemCase {
    const char* name;
    Column column;
    QByteArray text;
    StoreProblem problem;
};

void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << c.name;
}

class CellStoreProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(CellStoreProblem, Detected) {
    EXPECT_EQ(cellStoreProblem(GetParam().column, GetParam().text), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellStoreProblem,
    testing::Values(
        ProblemCase{"plain", Column::Location, "A-12", StoreProblem::None},
        ProblemCase{"two_dashes", Column::Location, "a--b", StoreProblem::None},
        ProblemCase{"separator", Column::Location, "X---Y", StoreProblem::Separator},
        ProblemCase{"crlf", Column::Number, "1\r\n2", StoreProblem::LineBreak},
        ProblemCase{"bare_lf", Column::Age, "2\n8", StoreProblem::LineBreak},
        ProblemCase{"zero_byte", Column::Location, QByteArray("a\0b", 3), StoreProblem::ZeroByte},
        ProblemCase{"trailing_dash", Column::Groups, "3-", StoreProblem::TrailingDash},
        ProblemCase{"not_gbk_byte", Column::Location, "a\xFF", StoreProblem::OutsideGbk},
        ProblemCase{"trailing_dash_in_due_date_is_fine", Column::DueDate, "5-", StoreProblem::None},
        ProblemCase{"leading_dash_is_fine", Column::Number, "-1", StoreProblem::None}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

} // namespace
