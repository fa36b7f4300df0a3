#include "operations/register_workbook.h"

#include "fakes.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const FixedClock kClock{{2026, 1, 5, 10, 30, 0}};
const QDate kToday = kClock.now.date();
const QByteArray kMolded = gbk(u"2025年12月8日9时0分");

// The workbook as a program written apart from this one reads it: openpyxl, through
// tests/operations/read_workbook.py. Empty, after a failure, where it could not be read.
QJsonObject readBack(const std::optional<QByteArray>& workbook) {
    if (!workbook) {
        ADD_FAILURE() << "no workbook";
        return {};
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(u"导出.xlsx"_s);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(*workbook) != workbook->size()) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return {};
    }
    out.close();
    QProcess reader;
    reader.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(READ_WORKBOOK), file});
    if (!reader.waitForFinished(120'000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl did not read it: "
                      << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QJsonObject sheetOf(const QJsonObject& book, int at) {
    return book[u"sheets"_s].toArray()[at].toObject();
}

QJsonArray rowsOf(const QJsonObject& sheet) {
    return sheet[u"rows"_s].toArray();
}

QJsonObject cellOf(const QJsonObject& sheet, int row, int column) {
    return rowsOf(sheet)[row].toArray()[column].toObject();
}

QString textOf(const QJsonObject& sheet, int row, int column) {
    return cellOf(sheet, row, column)[u"value"_s].toString();
}

QStringList rowTexts(const QJsonObject& sheet, int row) {
    QStringList texts;
    for (const QJsonValue cell : rowsOf(sheet)[row].toArray())
        texts << cell.toObject()[u"value"_s].toString();
    return texts;
}

SpecimenRecord row(const QByteArray& number, const QByteArray& due) {
    return {number, "1", gbk(u"柱"), kMolded, "28", due};
}

QJsonObject workbookOf(const std::vector<SpecimenRecord>& rows, const DeletionLogReading& log = {},
                       const TestWindowOfRow& windows = {}) {
    RecordTable table;
    table.appendRows(rows);
    return readBack(registerWorkbook(DueStateModel(table, kClock), log, kToday, windows));
}

// Texts that Excel turns into something else when it reads them from a CSV file, or that the
// list shows with a mark; each is every cell of one row, and comes back as the list shows it.
struct TrickyCell {
    const char* name;
    QByteArray cell;
    QString shown;
};

const TrickyCell kTrickyCells[] = {
    {"leading_zeros", "001", u"001"_s},
    {"month_and_day", "3-1", u"3-1"_s},
    {"long_number", "202412150001", u"202412150001"_s},
    {"formula", "=1+1", u"=1+1"_s},
    {"at_function", "@SUM(1)", u"@SUM(1)"_s},
    {"minus_storey", gbk(u"-1层柱"), u"-1层柱"_s},
    {"blanks_around", " a ", u" a "_s},
    {"zero_byte", QByteArray("7\0b", 3), u"7\u2400b"_s},
    {"lone_lead_byte", "7\x81", u"7\uFFFD"_s},
    {"not_gbk", "7\xFF\xFF", u"7\uFFFD"_s},
    // Excel holds no more in a cell: the rest is cut rather than the file refused.
    {"longer_than_a_cell_holds", QByteArray(40'000, 'x'), QString(32'767, u'x')},
};

class TrickyCells : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        std::vector<SpecimenRecord> rows;
        for (const TrickyCell& tricky : kTrickyCells) {
            const QByteArray& c = tricky.cell;
            rows.push_back({c, c, c, c, c, c});
        }
        book = new QJsonObject(workbookOf(rows));
    }
    static void TearDownTestSuite() { delete book; }

    static QJsonObject* book;
};
QJsonObject* TrickyCells::book = nullptr;

TEST_P(TrickyCells, ComeBackAsTheListShowsThemTypedAsText) {
    const TrickyCell& tricky = kTrickyCells[GetParam()];
    const QJsonObject sheet = sheetOf(*book, 0);
    for (const Column column : kColumns) {
        SCOPED_TRACE(columnIndex(column));
        const QJsonObject cell = cellOf(sheet, GetParam() + 1, columnIndex(column));
        EXPECT_EQ(cell[u"value"_s].toString(), tricky.shown);
        EXPECT_EQ(cell[u"type"_s].toString(), u"s"_s);
        // Text, so that a value typed over it later stays text as well.
        EXPECT_EQ(cell[u"format"_s].toString(), u"@"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, TrickyCells, testing::Range(0, int(std::size(kTrickyCells))),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(kTrickyCells[info.param].name);
                         });

TEST(RegisterWorkbook, HasTheListsTitlesBoldFrozenAndFilteredAndColumnsThatShowTheDatesWhole) {
    const QJsonObject book =
        workbookOf({row("1", gbk(u"1月5日")), row("2", gbk(u"2026年12月31日"))});
    ASSERT_EQ(book[u"sheets"_s].toArray().size(), 2);
    const QJsonObject sheet = sheetOf(book, 0);
    EXPECT_EQ(sheet[u"name"_s].toString(), u"试块登记表"_s);
    EXPECT_EQ(rowTexts(sheet, 0),
              (QStringList{u"试块编号"_s, u"组数"_s, u"部位"_s, u"成型日期"_s, u"龄期"_s,
                           u"到期时间"_s, u"到期状态"_s, u"试验时间窗起"_s, u"试验时间窗止"_s}));
    for (int column = 0; column < 9; ++column)
        EXPECT_TRUE(cellOf(sheet, 0, column)[u"bold"_s].toBool()) << column;
    EXPECT_FALSE(cellOf(sheet, 1, 0)[u"bold"_s].toBool());
    EXPECT_EQ(sheet[u"freeze"_s].toString(), u"A2"_s);
    EXPECT_EQ(sheet[u"filter"_s].toString(), u"A1:I3"_s);
    EXPECT_EQ(rowsOf(sheet).size(), 3);

    // In Excel's units, a CJK character taking two: 2025年12月8日9时0分 takes 19,
    // 2026年12月31日 14, and a date-time as 2026-01-05 14:30 16.
    const QJsonArray widths = sheet[u"widths"_s].toArray();
    EXPECT_GE(widths[columnIndex(Column::MoldingDate)].toDouble(), 19);
    EXPECT_GE(widths[columnIndex(Column::DueDate)].toDouble(), 14);
    EXPECT_GE(widths[7].toDouble(), 16);
    EXPECT_GE(widths[8].toDouble(), 16);
}

struct StateRow {
    QByteArray due;
    QString words;
    // The row's fill, as openpyxl gives it (ARGB), or none.
    QString fill;
    QString wordsColour;
};

TEST(RegisterWorkbook, GivesEveryStateInWordsAndFillsTheOverdueAndTodaysRows) {
    const StateRow states[] = {
        {gbk(u"1月3日"), u"已逾期 2 天"_s, u"FFF8D7DC"_s, u"FFB00020"_s},
        {gbk(u"1月5日"), u"今天到期"_s, u"FFFBE3D0"_s, u"FF9E4200"_s},
        {gbk(u"1月7日"), u"2 天后到期"_s, {}, {}},
        {gbk(u"2月1日"), u"以后"_s, {}, {}},
        {gbk(u"7月85日"), u"无法找到"_s, {}, {}},
        {"", u"无法找到"_s, {}, {}},
    };
    std::vector<SpecimenRecord> rows;
    for (const StateRow& state : states)
        rows.push_back(row("1", state.due));
    const QJsonObject sheet = sheetOf(workbookOf(rows), 0);
    for (int at = 0; at < int(std::size(states)); ++at) {
        SCOPED_TRACE(states[at].words.toStdString());
        EXPECT_EQ(textOf(sheet, at + 1, 6), states[at].words);
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(cellOf(sheet, at + 1, column)[u"fill"_s].toString(), states[at].fill)
                << column;
        const QJsonObject words = cellOf(sheet, at + 1, 6);
        EXPECT_EQ(words[u"bold"_s].toBool(), !states[at].fill.isEmpty());
        if (!states[at].wordsColour.isEmpty()) {
            EXPECT_EQ(words[u"colour"_s].toString(), states[at].wordsColour);
        }
    }
}

TEST(RegisterWorkbook, WritesARowsTestWindowAsExcelDateTimes) {
    const TestWindowOfRow windows = [](int row) -> WorkbookTestWindow {
        switch (row) {
        case 0:
            return {QDateTime(QDate(2026, 1, 5), QTime(14, 0)),
                    QDateTime(QDate(2026, 1, 6), QTime(5, 30))};
        case 1:
            return {QDateTime(QDate(2026, 1, 5), QTime(9, 0)), std::nullopt};
        case 3:
            // Before Excel's calendar: as its text.
            return {QDateTime(QDate(1899, 12, 1), QTime(8, 0)), std::nullopt};
        default:
            return {};
        }
    };
    const QJsonObject sheet =
        sheetOf(workbookOf({row("1", gbk(u"1月5日")), row("2", gbk(u"1月3日")),
                            row("3", gbk(u"1月9日")), row("4", gbk(u"1月9日"))},
                           {}, windows),
                0);
    const struct {
        int row;
        int column;
        QJsonValue value;
        QString type;
    } cells[] = {
        {1, 7, u"2026-01-05 14:00:00"_s, u"d"_s}, {1, 8, u"2026-01-06 05:30:00"_s, u"d"_s},
        {2, 7, u"2026-01-05 09:00:00"_s, u"d"_s}, {2, 8, QJsonValue::Null, u"n"_s},
        {3, 7, QJsonValue::Null, u"n"_s},         {3, 8, QJsonValue::Null, u"n"_s},
        {4, 7, u"1899-12-01 08:00"_s, u"s"_s},
    };
    for (const auto& [row, column, value, type] : cells) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        const QJsonObject cell = cellOf(sheet, row, column);
        EXPECT_EQ(cell[u"value"_s], value);
        EXPECT_EQ(cell[u"type"_s].toString(), type);
        if (type == u"d"_s) {
            EXPECT_EQ(cell[u"format"_s].toString(), u"yyyy-mm-dd hh:mm"_s);
        }
    }
    // Today's and the overdue row keep their fill across the window's cells.
    EXPECT_EQ(cellOf(sheet, 1, 7)[u"fill"_s].toString(), u"FFFBE3D0"_s);
    EXPECT_EQ(cellOf(sheet, 2, 8)[u"fill"_s].toString(), u"FFF8D7DC"_s);
}

// The export's windows are those the due states follow: molded at 9:00, 28 days, ±20 h.
TEST(RegisterWorkbook, TakesEachRowsWindowFromTheDueStates) {
    RecordTable table;
    table.appendRows({row("1", gbk(u"1月5日")),
                      {"2", "1", gbk(u"柱"), gbk(u"2025年12月8日"), "28", gbk(u"1月5日")}});
    const DueStateModel states(table, kClock);
    const QJsonObject sheet =
        sheetOf(readBack(registerWorkbook(states, {}, kToday, testWindowsOf(states, kToday))), 0);
    EXPECT_EQ(cellOf(sheet, 1, 7)[u"value"_s], u"2026-01-04 13:00:00"_s);
    EXPECT_EQ(cellOf(sheet, 1, 8)[u"value"_s], u"2026-01-06 05:00:00"_s);
    // No hour in the molding date: no window.
    EXPECT_EQ(cellOf(sheet, 2, 7)[u"type"_s].toString(), u"n"_s);
    EXPECT_EQ(cellOf(sheet, 2, 8)[u"type"_s].toString(), u"n"_s);
}

// The state's words are the CSV's, a same-condition row's sum among them.
TEST(RegisterWorkbook, GivesASameConditionRowItsSumAsTheCsvDoes) {
    RecordTable table;
    table.appendRows({{"1", "1", gbk(u"柱"), kMolded, gbk(u"600℃·d"), gbk(u"约1月20日")}});
    const DueStateModel states(table, kClock);
    const QJsonObject sheet = sheetOf(readBack(registerWorkbook(states, {}, kToday)), 0);
    const QString words = cellOf(sheet, 1, 6)[u"value"_s].toString();
    EXPECT_TRUE(words.startsWith(u"同条件 已累计 "_s)) << words.toStdString();
    EXPECT_EQ(toGbk(words), rowStateWords(states, 0, kToday, states.now()));
}

// Qt takes the desktop's locale at start, and the C library writes numbers in it: where that
// is a decimal comma, the date-times must still be numbers that a spreadsheet reads.
TEST(RegisterWorkbook, WritesItsDateTimesAsNumbersUnderALocaleWithADecimalComma) {
    QTemporaryDir locales;
    const QString german = locales.filePath(u"de_DE.UTF-8"_s);
    QProcess make;
    make.start(u"localedef"_s, {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, german});
    // The locale's sources come with Debian's locales package (scripts/install-deps.sh).
    if (!make.waitForFinished(60'000) || make.exitStatus() != QProcess::NormalExit ||
        make.exitCode() != 0 || !QFileInfo(german).isDir())
        GTEST_SKIP() << "localedef cannot make a German locale here";
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    char half[8];
    std::snprintf(half, sizeof half, "%.1f", 0.5);
    const std::string halfInTheLocale = half;

    RecordTable table;
    table.appendRows({row("1", gbk(u"1月5日"))});
    const std::optional<QByteArray> workbook =
        registerWorkbook(DueStateModel(table, kClock), {}, kToday, [](int) -> WorkbookTestWindow {
            return {QDateTime(QDate(2026, 1, 5), QTime(14, 0)), std::nullopt};
        });
    const std::string after = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, before.c_str());
    qunsetenv("LOCPATH");

    ASSERT_EQ(halfInTheLocale, "0,5") << "the locale writes a decimal comma";
    EXPECT_EQ(after, "de_DE.UTF-8") << "the program's locale is given back";
    const QJsonObject cell = cellOf(sheetOf(readBack(workbook), 0), 1, 7);
    EXPECT_EQ(cell[u"value"_s].toString(), u"2026-01-05 14:00:00"_s);
    EXPECT_EQ(cell[u"type"_s].toString(), u"d"_s);
}

TEST(RegisterWorkbook, HoldsFiveThousandRowsInListOrder) {
    std::vector<SpecimenRecord> rows;
    for (int at = 0; at < 5'000; ++at)
        rows.push_back({QByteArray::number(at).rightJustified(5, '0'), QByteArray::number(at % 7),
                        gbk(u"柱") + QByteArray::number(at), kMolded, "28", gbk(u"1月5日")});
    const QJsonObject sheet = sheetOf(workbookOf(rows), 0);
    ASSERT_EQ(rowsOf(sheet).size(), 5'001);
    EXPECT_EQ(sheet[u"filter"_s].toString(), u"A1:I5001"_s);
    int wrong = 0;
    for (int at = 0; at < 5'000; ++at) {
        const QStringList expected = {QString::number(at).rightJustified(5, u'0'),
                                      QString::number(at % 7),
                                      u"柱"_s + QString::number(at),
                                      u"2025年12月8日9时0分"_s,
                                      u"28"_s,
                                      u"1月5日"_s,
                                      u"今天到期"_s,
                                      {},
                                      {}};
        if (rowTexts(sheet, at + 1) != expected && ++wrong < 5)
            ADD_FAILURE() << "row " << at << ": "
                          << rowTexts(sheet, at + 1).join(u'|').toStdString();
        for (int column = 0; column < 7; ++column)
            wrong += cellOf(sheet, at + 1, column)[u"type"_s].toString() != u"s"_s;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(RegisterWorkbook, ListsTheDeletionLogsRowsWithTheTimeAndTheButtonOnTheSecondSheet) {
    const QByteArray logText = gbk(u"2026年1月3日9时5分 删除\r\n"
                                   u"1---1---柱---2025年12月8日9时0分---28---1月5日\r\n"
                                   u"=1+1---2---梁---2025年12月8日9时0分---28---1月5日\r\n"
                                   u"\r\n"
                                   u"2026年1月4日17时0分12秒 恢复\r\n"
                                   u"=1+1---2---梁---2025年12月8日9时0分---28---1月5日\r\n"
                                   u"\r\n"
                                   u"2026年1月5日8时0分 删除到期\r\n") +
                               QByteArray("001---3---\0---x---28---", 23) + gbk(u"1月5日\r\n");
    const DeletionLogReading log{DeletionLogReading::Access::Read, parseDeletionLog(logText)};
    const QJsonObject sheet = sheetOf(workbookOf({row("1", "")}, log), 1);
    EXPECT_EQ(sheet[u"name"_s].toString(), u"已删除的试块记录"_s);
    EXPECT_EQ(sheet[u"freeze"_s].toString(), u"A2"_s);
    EXPECT_EQ(sheet[u"filter"_s].toString(), u"A1:H5"_s);
    const QList<QStringList> expected = {
        {u"时间"_s, u"操作"_s, u"试块编号"_s, u"组数"_s, u"部位"_s, u"成型日期"_s, u"龄期"_s,
         u"到期时间"_s},
        {u"2026年1月3日9时5分"_s, u"删除"_s, u"1"_s, u"1"_s, u"柱"_s, u"2025年12月8日9时0分"_s,
         u"28"_s, u"1月5日"_s},
        {u"2026年1月3日9时5分"_s, u"删除"_s, u"=1+1"_s, u"2"_s, u"梁"_s, u"2025年12月8日9时0分"_s,
         u"28"_s, u"1月5日"_s},
        {u"2026年1月4日17时0分12秒"_s, u"恢复"_s, u"=1+1"_s, u"2"_s, u"梁"_s,
         u"2025年12月8日9时0分"_s, u"28"_s, u"1月5日"_s},
        {u"2026年1月5日8时0分"_s, u"删除到期"_s, u"001"_s, u"3"_s, u"\u2400"_s, u"x"_s, u"28"_s,
         u"1月5日"_s},
    };
    ASSERT_EQ(rowsOf(sheet).size(), expected.size());
    for (int at = 0; at < expected.size(); ++at) {
        EXPECT_EQ(rowTexts(sheet, at), expected[at]);
        for (int column = 0; column < expected[at].size(); ++column)
            EXPECT_EQ(cellOf(sheet, at, column)[u"type"_s].toString(), u"s"_s);
    }
}

TEST(RegisterWorkbook, SaysOnTheSecondSheetWhenTheDeletionLogCannotBeRead) {
    const struct {
        DeletionLogReading::Access access;
        QStringList secondRow;
    } cases[] = {
        {DeletionLogReading::Access::Missing, {}},
        {DeletionLogReading::Access::Unreadable, {u"已删除的试块记录无法读取"_s}},
    };
    for (const auto& [access, secondRow] : cases) {
        const QJsonObject book = workbookOf({row("1", "")}, {access, {}});
        const QJsonObject sheet = sheetOf(book, 1);
        const QJsonArray rows = rowsOf(sheet);
        EXPECT_EQ(rows.size(), secondRow.isEmpty() ? 1 : 2);
        if (!secondRow.isEmpty()) {
            EXPECT_EQ(rowTexts(sheet, 1).mid(0, 1), secondRow);
        }
        // The register's sheet is whole either way.
        EXPECT_EQ(rowsOf(sheetOf(book, 0)).size(), 2);
    }
}

} // namespace
