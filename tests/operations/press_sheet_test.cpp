#include "operations/press_sheet.h"

#include "desk_fixture.h"
#include "lab_time_zone.h"
#include "operations/due_today.h"

namespace {

using namespace Qt::StringLiterals;

// The sheet as lines: each section's heading, then its rows' numbers with their days overdue
// (or the line said instead of rows), and the count; the one line said when nothing is listed.
QStringList outline(const PressSheet& sheet) {
    QStringList lines;
    if (sheet.sections.isEmpty())
        lines.append(sheet.nothingListed);
    for (const SheetSection& section : sheet.sections) {
        lines.append(section.heading);
        for (const SheetRow& row : section.rows)
            lines.append(u"  "_s + fromGbk(row.cells[Column::Number]) +
                         (row.overdue.isEmpty() ? u""_s : u" "_s + row.overdue));
        if (section.rows.isEmpty())
            lines.append(u"  "_s + section.noRows);
    }
    lines.append(sheet.count);
    return lines;
}

QStringList texts(std::initializer_list<const char16_t*> literals) {
    QStringList list;
    for (const char16_t* literal : literals)
        list.append(QString::fromUtf16(literal));
    return list;
}

class PressSheetContent : public DeskTest {
protected:
    DueStateModel states{table, clock};
};

TEST_F(PressSheetContent, TodaysRowsAreWhat今日到期ListsThenTheOverdueOldestFirst) {
    // 5 January 2026; every row molded on 8 December 2025.
    addRows({{"A", gbk(u"1月3日")},
             {"B", gbk(u"1月5日")},
             {"C", gbk(u"2025年1月5日")},
             {"D", gbk(u"11月5日")},
             {"E", gbk(u"约1月5日上午")},
             {"F", gbk(u"12月31日")},
             {"G", gbk(u"1月8日")},
             {"H", gbk(u"7月85日")},
             {"I", gbk(u"1月3日")},
             {"J", gbk(u"2026年1月5日")}});
    const PressSheet sheet = pressSheet(states, wallSeconds(clock.now));

    EXPECT_EQ(sheet.title, u"今日试压单（2026年1月5日）"_s);
    EXPECT_EQ(outline(sheet),
              texts({u"今天到期", u"  B", u"  E", u"  J", u"已逾期（到期最早的在前）",
                     u"  C 已逾期 365 天", u"  F 已逾期 5 天", u"  A 已逾期 2 天",
                     u"  I 已逾期 2 天", u"共 7 个：今天到期 3 个，已逾期 4 个"}));

    reportDueToday(desk);
    EXPECT_EQ(informer.shown.at(0).text, u"到期编号如下\r\nB\r\nE\r\nJ\r\n"_s)
        << "the sheet's rows due today are the report's";

    // Rows carry their six cells whole, under the list's titles.
    const SheetRow& row = sheet.sections.at(0).rows.at(1);
    for (const Column column : kColumns) {
        EXPECT_EQ(row.cells[column], table.cellText(4, column));
        EXPECT_EQ(sheet.columnTitles[columnIndex(column)],
                  table.headerData(columnIndex(column), Qt::Horizontal, Qt::DisplayRole));
    }
}

TEST_F(PressSheetContent, SaysWhatIsMissing) {
    const struct {
        const char* name;
        std::initializer_list<std::pair<const char*, QByteArray>> rows;
        QStringList outline;
    } cases[] = {
        {"only overdue rows",
         {{"1", gbk(u"1月4日")}, {"2", gbk(u"1月6日")}},
         texts({u"今天到期", u"  今天没有到期的试块。", u"已逾期（到期最早的在前）",
                u"  1 已逾期 1 天", u"共 1 个：今天到期 0 个，已逾期 1 个"})},
        {"only rows due today",
         {{"1", gbk(u"1月5日")}, {"2", gbk(u"2月6日")}},
         texts({u"今天到期", u"  1", u"共 1 个：今天到期 1 个，已逾期 0 个"})},
        {"nothing due or overdue",
         {{"1", gbk(u"1月6日")}, {"2", gbk(u"1月05日")}, {"3", ""}},
         texts(
             {u"今天没有到期的试块，也没有逾期的试块。", u"共 0 个：今天到期 0 个，已逾期 0 个"})},
        {"an empty register",
         {},
         texts(
             {u"今天没有到期的试块，也没有逾期的试块。", u"共 0 个：今天到期 0 个，已逾期 0 个"})},
    };
    for (const auto& [name, rows, expected] : cases) {
        SCOPED_TRACE(name);
        table.clearRows();
        addRows(rows);
        EXPECT_EQ(outline(pressSheet(states, wallSeconds(clock.now))), expected);
    }
}

TEST_F(PressSheetContent, OverdueRowsOfOneDayKeepTheirListOrder) {
    QStringList expected;
    for (int n = 0; n < 40; ++n) {
        const QByteArray number = QByteArray::number(n);
        addRows({{number.constData(), n % 2 ? gbk(u"1月4日") : gbk(u"1月3日")}});
    }
    for (const int parity : {0, 1})
        for (int n = parity; n < 40; n += 2)
            expected.append(u"  %1 已逾期 %2 天"_s.arg(n).arg(parity ? 1 : 2));
    EXPECT_EQ(outline(pressSheet(states, wallSeconds(clock.now))).mid(3, 40), expected);
}

TEST_F(PressSheetContent, TodaysRowsGoInTheOrderTheirWindowsCloseWithTheHoursAndThosePassedMarked) {
    useLabTimeZone();
    clock.now = {2026, 12, 13, 12, 0, 0};
    const auto add = [this](const char* number, const char16_t* molding, const char* age,
                            const char16_t* due) {
        addRows({{number, gbk(due)}});
        table.setCell(table.rowCount() - 1, Column::MoldingDate, gbk(molding));
        table.setCell(table.rowCount() - 1, Column::Age, age);
    };
    add("NoHour", u"2026年12月10日", "3", u"12月13日");
    add("Late", u"2026年12月10日16时0分", "3", u"12月13日");   // 14:00 to 18:00
    add("Across", u"2026年11月16日9时0分", "28", u"12月14日"); // opens 13:00 today
    add("Passed", u"2026年12月10日9时0分", "3", u"12月13日");  // 7:00 to 11:00, closed
    add("Early", u"2026年12月12日13时0分", "1", u"12月13日");  // 12:30 to 13:30
    add("Before", u"2026年12月1日8时0分", "7", u"12月8日");    // overdue by days
    const PressSheet sheet = pressSheet(states, wallSeconds(clock.now));
    EXPECT_EQ(outline(sheet),
              texts({u"今天到期", u"  Passed", u"  Early", u"  Late", u"  Across", u"  NoHour",
                     u"已逾期（到期最早的在前）", u"  Before 已逾期 5 天",
                     u"共 6 个：今天到期 5 个，已逾期 1 个"}));
    QStringList hours;
    for (const SheetRow& row : sheet.sections.at(0).rows)
        hours.append(row.window);
    // 13 December is a Sunday: the windows narrow to the working hours, Monday's, or to none.
    EXPECT_EQ(hours, texts({u"07:00–11:00 已过", u"12:30–13:30（无上班时间）",
                            u"14:00–18:00（无上班时间）",
                            u"13日13:00–15日05:00（可试 14日08:00–18:00）", u""}));
}

} // namespace
