#include "operations/degree_day_rows.h"
#include "operations/temperature_entry.h"

#include "desk_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Same-condition rows beside an ordinary one, and the temperatures of December at 25 ℃ up to
// the 30th: the group molded on 12月8日 lacks one day of its 600℃·d.
class DegreeDayDesk : public DeskTest {
protected:
    void SetUp() override {
        addRow("1", u"2025年12月8日9时0分", u"600℃·d", u"约12月31日");
        addRow("2", u"2025年12月8日9时0分", u"600℃·d", u"约12月31日---同条件 2层板");
        addRow("3", u"2025年12月20日9时0分", u"600℃·d", u"约2026年1月12日");
        addRow("4", u"2025年12月8日9时0分", u"28", u"2026年1月5日");
        addRow("5", u"2025年12月8日9时0分", u"600℃·d", u"12月31日前试压");
        for (QDate day(2025, 12, 8); day <= QDate(2025, 12, 30); day = day.addDays(1))
            book.record.setDay({day, 250, std::nullopt});
        book.file = temperatureRecordPath(path());
        ASSERT_TRUE(saveTemperatureFile(book.file, book.record));
        ASSERT_TRUE(saveRegister(path(), table));
    }

    void addRow(const char* number, const char16_t* molded, const char16_t* age,
                const char16_t* due) {
        const int row = table.appendRow();
        table.setCell(row, Column::Number, number);
        table.setCell(row, Column::Groups, "1");
        table.setCell(row, Column::Location, gbk(u"板"));
        table.setCell(row, Column::MoldingDate, gbk(molded));
        table.setCell(row, Column::Age, gbk(age));
        table.setCell(row, Column::DueDate, gbk(due));
    }

    QList<QByteArray> dueCells() const {
        QList<QByteArray> cells;
        for (int row = 0; row < table.rowCount(); ++row)
            cells.append(table.cellText(row, Column::DueDate));
        return cells;
    }

    TemperatureBook book;
};

TEST_F(DegreeDayDesk, TheSaveAfterTheDayThatReachesTheTotalRewritesTheEstimate) {
    ASSERT_TRUE(enterDailyMean(desk, book, {QDate(2025, 12, 31), 250, std::nullopt}));
    const QList<QByteArray> expected = {
        gbk(u"2025年12月31日"), gbk(u"2025年12月31日---同条件 2层板"), gbk(u"约2026年1月12日"),
        gbk(u"2026年1月5日"), gbk(u"12月31日前试压")};
    EXPECT_EQ(dueCells(), expected);
    RecordTable saved;
    ASSERT_TRUE(loadRegister(path(), saved));
    EXPECT_EQ(tableRecords(saved), tableRecords(table)) << "the rewrite is saved";
    TemperatureRecord onDisk;
    ASSERT_TRUE(readTemperatureFile(book.file, onDisk));
    EXPECT_EQ(onDisk.day(QDate(2025, 12, 31))->meanTenths, 250);
    EXPECT_TRUE(informer.shown.isEmpty());
}

TEST_F(DegreeDayDesk, NothingIsRewrittenOrSavedBeforeTheTotalIsReached) {
    const QByteArray before = readFile();
    // The day is recorded, but a gap in the record stops the sum.
    book.record = TemperatureRecord();
    for (QDate day(2025, 12, 8); day <= QDate(2025, 12, 30); day = day.addDays(1)) {
        if (day != QDate(2025, 12, 15))
            book.record.setDay({day, 250, std::nullopt});
    }
    ASSERT_TRUE(enterDailyMean(desk, book, {QDate(2025, 12, 31), 300, std::nullopt}));
    EXPECT_EQ(readFile(), before);
    EXPECT_EQ(dueCells()[0], gbk(u"约12月31日"));
    // The missing day, once recorded, completes the sum: that save rewrites.
    ASSERT_TRUE(enterDailyMean(desk, book, {QDate(2025, 12, 15), 250, std::nullopt}));
    EXPECT_EQ(dueCells()[0], gbk(u"2025年12月31日"));
    EXPECT_NE(readFile(), before);
}

TEST_F(DegreeDayDesk, AnUnreadableRecordIsNotWrittenOver) {
    book.unreadable = true;
    const QByteArray before = book.record.fileText();
    EXPECT_FALSE(enterDailyMean(desk, book, {QDate(2025, 12, 31), 250, std::nullopt}));
    TemperatureRecord onDisk;
    ASSERT_TRUE(readTemperatureFile(book.file, onDisk));
    EXPECT_EQ(onDisk.fileText(), before);
    EXPECT_EQ(dueCells()[0], gbk(u"约12月31日"));
    EXPECT_EQ(informer.shown.size(), 1);
}

// Saved as the register is, the record is refused as the register would be, and the message
// names what stands in the way.
TEST_F(DegreeDayDesk, AFolderWhereTheNewVersionGoesIsNamedAndNothingChanges) {
    const QByteArray before = book.record.fileText();
    ASSERT_TRUE(QDir().mkdir(unfinishedSavePath(book.file)));
    EXPECT_FALSE(enterDailyMean(desk, book, {QDate(2025, 12, 31), 250, std::nullopt}));
    TemperatureRecord onDisk;
    ASSERT_TRUE(readTemperatureFile(book.file, onDisk));
    EXPECT_EQ(onDisk.fileText(), before);
    EXPECT_EQ(book.record.fileText(), before);
    EXPECT_EQ(dueCells()[0], gbk(u"约12月31日"));
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_TRUE(
        informer.shown[0].text.contains(QDir::toNativeSeparators(unfinishedSavePath(book.file))))
        << informer.shown[0].text.toStdString();
}

struct TipCase {
    const char* name;
    int recordedDays;
    qint32 tenths;
    int missingDay;
    int todayNumber;
    const char16_t* words;
};

void PrintTo(const TipCase& c, std::ostream* out) {
    *out << c.name;
}

class DegreeDayTip : public testing::TestWithParam<TipCase> {};

TEST_P(DegreeDayTip, SaysTheSumAndWhatItLacks) {
    const TipCase& c = GetParam();
    const QDate molded(2026, 1, 1);
    DailyMeans means;
    for (int n = 1; n <= c.recordedDays; ++n) {
        if (n != c.missingDay)
            means[molded.addDays(n - 1)] = c.tenths;
    }
    RegisterLine row;
    row.setCell(Column::MoldingDate, gbk(u"2026年1月1日8时0分"));
    row.setCell(Column::Age, gbk(u"600℃·d"));
    const QDate today = molded.addDays(c.todayNumber - 1);
    const std::optional<DegreeDayRow> counted = degreeDayRow(row, means, today);
    ASSERT_TRUE(counted);
    EXPECT_EQ(degreeDayTip(*counted, today), QString::fromUtf16(c.words));
}

INSTANTIATE_TEST_SUITE_P(
    Words, DegreeDayTip,
    testing::Values(
        TipCase{"on_the_way", 25, 165, 0, 25, u"已累计 412.5℃·d，还差 187.5℃·d，约 12 天"},
        TipCase{"reached", 30, 250, 0, 30, u"已累计 600.0℃·d，1月24日 达到 600.0℃·d（第 24 天）"},
        TipCase{"missing_day", 20, 250, 6, 21,
                u"缺 1月6日 的日平均温度，累计停在前一天。已累计 125.0℃·d，还差 475.0℃·d，约 3 天"},
        TipCase{
            "past_sixty_days", 20, 50, 0, 20,
            u"已累计 100.0℃·d，还差 500.0℃·d，约 100 天\n超过 60 天：旧版验收规范所说的上限。"}),
    [](const testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

TEST(DegreeDayRow, AnAgeInDaysOrAMoldingDateWithoutADayIsNoDegreeDayRow) {
    RegisterLine row;
    row.setCell(Column::MoldingDate, gbk(u"2026年1月1日8时0分"));
    row.setCell(Column::Age, "600");
    EXPECT_FALSE(degreeDayRow(row, {}, QDate(2026, 1, 5)));
    row.setCell(Column::Age, gbk(u"600℃·d"));
    row.setCell(Column::MoldingDate, gbk(u"昨天"));
    EXPECT_FALSE(degreeDayRow(row, {}, QDate(2026, 1, 5)));
}

TEST(MeanOfReadings, AveragesToATenthRoundingHalvesAway) {
    EXPECT_EQ(meanOfReadings({80, 100, 180, 140}), 125);
    EXPECT_EQ(meanOfReadings({1, 2, 2, 2}), 2) << "0.175 to 0.2";
    EXPECT_EQ(meanOfReadings({10, 10, 10, 11}), 10) << "1.025 to 1.0";
    EXPECT_EQ(meanOfReadings({-1, -2, -2, -2}), -2);
    EXPECT_EQ(meanOfReadings({-30, -10, 20, 10}), -3) << "-0.25 to -0.3";
}

class TemperatureBookAtStart : public StoreDirTest {
protected:
    void writeRecord(const QByteArray& bytes) {
        QFile file(temperatureRecordPath(path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TemperatureBook book;
    FakeInformer informer;
};

TEST_F(TemperatureBookAtStart, TellsOnceOfTheLinesItCannotRead) {
    writeRecord(gbk(u"2026年1月1日 5.0\r\n1月2日 4.0\r\n2026年1月3日 3.0\r\n2026年1月3日 x\r\n"));
    loadTemperatureBook(book, path(), informer);
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_TRUE(informer.shown[0].text.contains(u"有 2 行无法读取（第 2、4 行）"))
        << informer.shown[0].text.toStdString();
    EXPECT_EQ(book.record.days().size(), 2u);
    EXPECT_FALSE(book.unreadable);
}

TEST_F(TemperatureBookAtStart, AMissingFileIsAnEmptyRecordAndTellsNothing) {
    loadTemperatureBook(book, path(), informer);
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_TRUE(book.record.days().empty());
    EXPECT_EQ(book.file, dir.filePath(u"日平均温度.txt"_qs));
}

TEST_F(TemperatureBookAtStart, AnUnreadableFileIsToldAndMarked) {
    ASSERT_TRUE(QDir().mkdir(temperatureRecordPath(path())));
    loadTemperatureBook(book, path(), informer);
    EXPECT_EQ(informer.shown.size(), 1);
    EXPECT_TRUE(book.unreadable);
}

} // namespace
