#include "operations/register_csv.h"

#include "fakes.h"
#include "lab_time_zone.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kHeader =
    gbk(u"试块编号,组数,部位,成型日期,龄期,到期时间,到期状态,试验时间窗起,试验时间窗止\r\n");
const QByteArray kMolded = gbk(u"2025年12月8日9时0分");

struct CsvCase {
    const char* name;
    std::vector<SpecimenRecord> rows;
    // What follows the header.
    QByteArray lines;
};

void PrintTo(const CsvCase& c, std::ostream* out) {
    *out << c.name;
}

SpecimenRecord row(const QByteArray& number, const QByteArray& location, const QByteArray& due) {
    return {number, "1", location, kMolded, "28", due};
}

class RegisterCsv : public testing::TestWithParam<CsvCase> {};

TEST_P(RegisterCsv, WritesTheHeaderAndEveryRowInListOrder) {
    useLabTimeZone();
    RecordTable table;
    table.appendRows(GetParam().rows);
    const FixedClock clock{{2026, 1, 5, 10, 30, 0}};
    const QByteArray csv = registerCsv(DueStateModel(table, clock), clock.now.date());
    EXPECT_EQ(csv, kHeader + GetParam().lines) << fromGbk(csv).toStdString();
}

// Each state in words, in list order.
const CsvCase kStates{
    "states",
    {row("1", "A", gbk(u"1月3日")), row("2", "A", gbk(u"1月5日")), row("3", "A", gbk(u"1月7日")),
     row("4", "A", gbk(u"2月1日")), row("5", "A", gbk(u"7月85日")), row("6", "A", "")},
    gbk(u"1,1,A,2025年12月8日9时0分,28,1月3日,已逾期 2 天,,\r\n"
        u"2,1,A,2025年12月8日9时0分,28,1月5日,今天到期,2026-01-04 13:00,2026-01-06 05:00\r\n"
        u"3,1,A,2025年12月8日9时0分,28,1月7日,2 天后到期,,\r\n"
        u"4,1,A,2025年12月8日9时0分,28,2月1日,以后,,\r\n"
        u"5,1,A,2025年12月8日9时0分,28,7月85日,无法找到,,\r\n"
        u"6,1,A,2025年12月8日9时0分,28,,无法找到,,\r\n")};

// Quoted exactly when a field holds a comma, a quote, a carriage return or a line feed.
const CsvCase kQuotes{"quotes",
                      {row("17\"a", gbk(u"柱,梁"), "x"), row("\"", "a\r\nb", "x"),
                       row("1", "a\nb", "x"), row("2", "a\rb", "x"), row("3", " a ", "x")},
                      gbk(u"\"17\"\"a\",1,\"柱,梁\",2025年12月8日9时0分,28,x,无法找到,,\r\n"
                          u"\"\"\"\",1,\"a\r\nb\",2025年12月8日9时0分,28,x,无法找到,,\r\n"
                          u"1,1,\"a\nb\",2025年12月8日9时0分,28,x,无法找到,,\r\n"
                          u"2,1,\"a\rb\",2025年12月8日9时0分,28,x,无法找到,,\r\n"
                          u"3,1, a ,2025年12月8日9时0分,28,x,无法找到,,\r\n")};

// The cells' bytes as the table holds them: never decoded and encoded again, so that bytes
// that are no GBK character and GB18030's four-byte characters come out unchanged. A comma
// after a lone lead byte is still a comma.
const CsvCase kBytes{"bytes_as_they_are",
                     {row("\xFF\x81", gbk(u"ก"), "x"), row("\x81,", "\x95\x5C", "x")},
                     QByteArray("\xFF\x81,1,") + gbk(u"ก") +
                         gbk(u",2025年12月8日9时0分,28,x,无法找到,,\r\n\"") + "\x81,\",1,\x95\x5C" +
                         gbk(u",2025年12月8日9时0分,28,x,无法找到,,\r\n")};

// Written as they are, where a spreadsheet may read them as a number or a date.
const CsvCase kLookAlikes{"numbers_and_dates_as_they_are",
                          {{"001", "007", "2024-10-8", "3/4", "0028", gbk(u"1月5日")}},
                          gbk(u"001,007,2024-10-8,3/4,0028,1月5日,今天到期,,\r\n")};

INSTANTIATE_TEST_SUITE_P(Registers, RegisterCsv,
                         testing::Values(CsvCase{"empty_register", {}, ""}, kStates, kQuotes,
                                         kBytes, kLookAlikes),
                         [](const testing::TestParamInfo<CsvCase>& info) {
                             return info.param.name;
                         });

// A same-condition row's state is its sum so far, with no window; the row beside it, an age in
// days due today, keeps its words and its window.
TEST(RegisterCsvDegreeDays, SaysTheSumSoFarAndGivesNoWindow) {
    useLabTimeZone();
    RecordTable table;
    table.appendRows(
        {{"1", "1", gbk(u"板"), gbk(u"2025年12月20日9时0分"), gbk(u"600℃·d"), gbk(u"约1月12日")},
         row("2", "A", gbk(u"1月5日"))});
    const FixedClock clock{{2026, 1, 5, 10, 30, 0}};
    DueStateModel states(table, clock);
    DailyMeans means;
    // 16 days at 12.5 ℃, 20 December to 4 January.
    for (QDate day(2025, 12, 20); day < QDate(2026, 1, 5); day = day.addDays(1))
        means[day] = 125;
    states.setDailyMeans(means);
    const QByteArray csv = registerCsv(states, clock.now.date());
    EXPECT_EQ(csv,
              kHeader +
                  gbk(u"1,1,板,2025年12月20日9时0分,600℃·d,约1月12日,同条件 已累计 200.0℃·d,,\r\n"
                      u"2,1,A,2025年12月8日9时0分,28,1月5日,今天到期,2026-01-04 13:00,"
                      u"2026-01-06 05:00\r\n"))
        << fromGbk(csv).toStdString();
}

// A cell as the export writes it, in whichever of the six columns it stands.
struct FieldCase {
    const char* name;
    QByteArray cell;
    QByteArray field;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class CsvField : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsWrittenSoThatASpreadsheetRunsNoFormula) {
    for (const Column column : kColumns) {
        SCOPED_TRACE(columnIndex(column));
        SpecimenRecord record{"1", "2", "A", "B", "28", "C"};
        record[column] = GetParam().cell;
        RecordTable table;
        table.appendRows({record});
        const FixedClock clock{{2026, 1, 5, 10, 30, 0}};
        const QByteArray csv = registerCsv(DueStateModel(table, clock), clock.now.date());
        QByteArrayList fields{"1", "2", "A", "B", "28", "C"};
        fields[columnIndex(column)] = GetParam().field;
        EXPECT_EQ(csv.sliced(kHeader.size()), fields.join(',') + gbk(u",无法找到,,\r\n"))
            << fromGbk(csv).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, CsvField,
    testing::Values(FieldCase{"hyperlink", R"x(=HYPERLINK("http://x/","y"))x",
                              R"x("'=HYPERLINK(""http://x/"",""y"")")x"},
                    FieldCase{"equals", "=1+1", "\"'=1+1\""},
                    FieldCase{"plus", "+1+1", "\"'+1+1\""}, FieldCase{"minus", "-1+1", "\"'-1+1\""},
                    FieldCase{"at", "@SUM(1)", "\"'@SUM(1)\""},
                    FieldCase{"tab", "\t=1+1", "\"'\t=1+1\""},
                    FieldCase{"carriage_return", "\r=1", "\"'\r=1\""},
                    FieldCase{"minus_cell_reference", "-A1", "\"'-A1\""},
                    FieldCase{"minus_number_then_a_blank", gbk(u"-1 层"), gbk(u"\"'-1 层\"")},
                    FieldCase{"minus_number_then_full_width_plus", gbk(u"-1＋1"),
                              gbk(u"\"'-1＋1\"")},
                    FieldCase{"plus_then_a_lone_lead_byte", "+1\x81", "\"'+1\x81\""}));

// Cells that a spreadsheet reads as text or as a plain number stay as they are.
INSTANTIATE_TEST_SUITE_P(
    AsTheyAre, CsvField,
    testing::Values(FieldCase{"floor_below_ground", gbk(u"-1层柱"), gbk(u"-1层柱")},
                    FieldCase{"level_with_decimals", gbk(u"+0.5标高"), gbk(u"+0.5标高")},
                    FieldCase{"negative_number", "-5", "-5"},
                    FieldCase{"dash_inside", "A-1", "A-1"},
                    FieldCase{"blank_before_equals", " =1+1", " =1+1"},
                    FieldCase{"full_width_equals", gbk(u"＝1+1"), gbk(u"＝1+1")},
                    FieldCase{"apostrophe", "'1", "'1"}, FieldCase{"empty", "", ""},
                    FieldCase{"sign_alone", "-", "-"},
                    // A trail byte that looks like ASCII is part of its character, not a bar.
                    FieldCase{"minus_then_a_bar_in_a_character", "-1\x95|", "-1\x95|"}));

TEST(RegisterCsvWords, ARowToBeTestedOnARestDaySaysSoAfterItsState) {
    useLabTimeZone();
    RecordTable table;
    // Sat 12月19日 3:00 to 15:00, and Fri 12月18日 3:00 to 15:00.
    table.appendRows({{"1", "1", "A", gbk(u"2026年12月12日9时0分"), "7", gbk(u"12月19日")},
                      {"2", "1", "A", gbk(u"2026年12月11日9时0分"), "7", gbk(u"12月18日")}});
    const FixedClock clock{{2026, 12, 16, 10, 0, 0}};
    DueStateModel states(table, clock);
    EXPECT_EQ(registerCsv(states, clock.now.date()),
              kHeader + gbk(u"1,1,A,2026年12月12日9时0分,7,12月19日,3 天后到期 须在休息日试压,"
                            u"2026-12-19 03:00,2026-12-19 15:00\r\n"
                            u"2,1,A,2026年12月11日9时0分,7,12月18日,2 天后到期,"
                            u"2026-12-18 03:00,2026-12-18 15:00\r\n"));
    LabCalendar madeUp;
    madeUp.marked.insert(QDate(2026, 12, 19), LabCalendar::DayKind::Work);
    states.setLabCalendar(madeUp);
    EXPECT_FALSE(registerCsv(states, clock.now.date()).contains(gbk(u"须在休息日试压")));
}

} // namespace
