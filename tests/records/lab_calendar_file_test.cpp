#include "records/lab_calendar_file.h"

#include "records/lab_calendar_first_start.h"

#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Kind = LabCalendar::DayKind;

// The example, as the program writes it.
const QString kExample = u"每周休息：星期六 星期日\r\n"
                         u"上班时间：8:00-18:00\r\n"
                         u"2026年10月1日 休息\r\n"
                         u"2026年10月10日 上班\r\n"_s;

std::array<bool, 7> restOn(std::initializer_list<int> days) {
    std::array<bool, 7> rest{};
    for (const int day : days)
        rest[day - 1] = true;
    return rest;
}

class LabCalendarFile : public testing::Test {
protected:
    QString path() const { return dir.filePath(u"休息日.txt"_s); }
    void writeFile(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(LabCalendarFile, BesideTheStoreFileAndWithoutOneTheDefaultsHold) {
    EXPECT_EQ(labCalendarPath(dir.filePath(u"lq.vx"_s)), path());
    const LabCalendarReading reading = readLabCalendar(path());
    EXPECT_EQ(reading.access, LabCalendarReading::Access::Missing);
    const LabCalendar& calendar = reading.text.calendar;
    EXPECT_EQ(calendar.restWeekdays, restOn({Qt::Saturday, Qt::Sunday}));
    EXPECT_EQ(calendar.opens, QTime(8, 0));
    EXPECT_EQ(calendar.closes, QTime(18, 0));
    EXPECT_TRUE(calendar.marked.isEmpty());
    EXPECT_TRUE(calendar.isWorkingDay({2026, 12, 18})) << "a Friday";
    EXPECT_FALSE(calendar.isWorkingDay({2026, 12, 19})) << "a Saturday";
    EXPECT_EQ(readFile(), "<missing>") << "reading writes nothing";
}

TEST_F(LabCalendarFile, MarkedDatesOverrideTheirWeekdays) {
    writeFile(toGbk(kExample));
    const LabCalendarReading reading = readLabCalendar(path());
    ASSERT_EQ(reading.access, LabCalendarReading::Access::Read);
    const LabCalendar& calendar = reading.text.calendar;
    EXPECT_EQ(calendar.marked,
              (QMap<QDate, Kind>{{{2026, 10, 1}, Kind::Rest}, {{2026, 10, 10}, Kind::Work}}));
    EXPECT_FALSE(calendar.isWorkingDay({2026, 10, 1})) << "a Thursday marked 休息";
    EXPECT_TRUE(calendar.isWorkingDay({2026, 10, 10})) << "a Saturday marked 上班";
    EXPECT_TRUE(calendar.isWorkingDay({2026, 10, 9}));
    EXPECT_FALSE(calendar.isWorkingDay({2026, 10, 11}));
    EXPECT_TRUE(reading.text.unreadableLineNumbers().isEmpty());
}

struct SettingsCase {
    const char* name;
    const char16_t* text;
    std::array<bool, 7> rest;
    QTime opens;
    QTime closes;
};

class LabCalendarSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(LabCalendarSettings, ReadAsALabTypesThem) {
    const LabCalendarText read = parseLabCalendar(toGbk(GetParam().text));
    EXPECT_TRUE(read.unreadableLineNumbers().isEmpty());
    EXPECT_EQ(read.calendar.restWeekdays, GetParam().rest);
    EXPECT_EQ(read.calendar.opens, GetParam().opens);
    EXPECT_EQ(read.calendar.closes, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LabCalendarSettings,
    testing::Values(
        SettingsCase{"SundayAlone", u"每周休息：星期日\r\n", restOn({Qt::Sunday}), {8, 0}, {18, 0}},
        SettingsCase{"None", u"每周休息：无\r\n", restOn({}), {8, 0}, {18, 0}},
        SettingsCase{"ShortNamesCommasAsciiColon",
                     u"每周休息: 周五、周六，星期天\r\n",
                     restOn({Qt::Friday, Qt::Saturday, Qt::Sunday}),
                     {8, 0},
                     {18, 0}},
        SettingsCase{"HoursWithBlanksAndAWaveDash",
                     u"  上班时间 ： 7:30 ～ 17:05\r\n",
                     restOn({Qt::Saturday, Qt::Sunday}),
                     {7, 30},
                     {17, 5}},
        SettingsCase{"FullWidthDigitsAndTheWordTo",
                     u"上班时间：０８：００至２０：００\r\n",
                     restOn({Qt::Saturday, Qt::Sunday}),
                     {8, 0},
                     {20, 0}},
        SettingsCase{"TheLastLineCounts",
                     u"每周休息：星期日\r\n上班时间：9:00-17:00\r\n每周休息：星期一\r\n",
                     restOn({Qt::Monday}),
                     {9, 0},
                     {17, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabCalendarFile, UnreadableLinesAreToldByNumberAndChangeNothing) {
    const QString text = u"每周休息：星期六 星期日\r\n"
                         u"乱写的一行\r\n"
                         u"上班时间：18:00-8:00\r\n"
                         u"2026年2月30日 休息\r\n"
                         u"2026年10月1日休息了\r\n"
                         u"每周休息：星期八\r\n"
                         u"每周休息：\r\n"
                         u"\r\n"
                         u"# 国庆\r\n"
                         u"2026年10月1日 休息 国庆节\r\n"_s;
    const LabCalendarText read = parseLabCalendar(toGbk(text));
    EXPECT_EQ(read.unreadableLineNumbers(), (QList<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(read.calendar.restWeekdays, restOn({Qt::Saturday, Qt::Sunday}));
    EXPECT_EQ(read.calendar.opens, QTime(8, 0));
    EXPECT_EQ(read.calendar.marked, (QMap<QDate, Kind>{{{2026, 10, 1}, Kind::Rest}}));
    EXPECT_EQ(read.lines[9].remark, toGbk(u"国庆节"));
}

// The example as editors on Windows and elsewhere may leave it.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
};

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                          : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

class LabCalendarEncodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(LabCalendarEncodings, ReadTheSameAsTheProgramsOwnForm) {
    const LabCalendarText own = parseLabCalendar(toGbk(kExample));
    const LabCalendarText read = parseLabCalendar(GetParam().bytes);
    EXPECT_EQ(read.calendar, own.calendar);
    EXPECT_TRUE(read.unreadableLineNumbers().isEmpty());
    EXPECT_EQ(labCalendarFileText(read, read.calendar), toGbk(kExample))
        << "a save writes the program's own form";
}

INSTANTIATE_TEST_SUITE_P(
    Editors, LabCalendarEncodings,
    testing::Values(
        EncodingCase{"Utf8WithMark", encoded(QStringConverter::Utf8, kExample, true)},
        EncodingCase{"Utf8", encoded(QStringConverter::Utf8, kExample, false)},
        EncodingCase{"Utf16LittleEndian", encoded(QStringConverter::Utf16LE, kExample, true)},
        EncodingCase{"Utf16BigEndian", encoded(QStringConverter::Utf16BE, kExample, true)},
        EncodingCase{"LineFeeds", toGbk(QString(kExample).replace(u"\r\n"_s, u"\n"_s))},
        EncodingCase{"BareCarriageReturns", toGbk(QString(kExample).replace(u"\r\n"_s, u"\r"_s))},
        EncodingCase{"NoLastLineEnd", toGbk(kExample).chopped(2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabCalendarFile, AnUnchangedSaveWritesBackEveryByte) {
    const QByteArray bytes = toGbk(u"# 本实验室\r\n"
                                   u"上班时间：8:30-17:30\r\n"
                                   u"每周休息：周日\r\n"
                                   u"随手记的一行\r\n"
                                   u"\r\n"
                                   u"2026年10月01日  休息   国庆节\r\n"
                                   u"2026年10月1日 上班\r\n"
                                   u"2026年10月1日 休息\r\n") +
                             "\x81\x30 stray bytes\r\n";
    writeFile(bytes);
    const LabCalendarReading reading = readLabCalendar(path());
    ASSERT_EQ(reading.text.unreadableLineNumbers(), (QList<int>{4, 9}));
    EXPECT_TRUE(saveLabCalendar(path(), reading, reading.text.calendar));
    EXPECT_EQ(readFile(), bytes);
}

TEST_F(LabCalendarFile, AChangeRewritesOnlyItsLinesAndKeepsTheUnreadableInPlace) {
    writeFile(toGbk(u"每周休息：星期六 星期日\r\n"
                    u"乱写的一行\r\n"
                    u"2026年9月20日 上班 国庆节调休\r\n"
                    u"2026年10月1日 休息 国庆节\r\n"
                    u"2026年10月8日 休息\r\n"
                    u"2026年10月10日 上班\r\n"));
    const LabCalendarReading reading = readLabCalendar(path());
    LabCalendar wanted = reading.text.calendar;
    wanted.restWeekdays = restOn({Qt::Sunday});
    wanted.closes = QTime(17, 30);
    wanted.marked[{2026, 10, 1}] = Kind::Work;
    wanted.marked.remove({2026, 10, 8});
    wanted.marked[{2026, 10, 5}] = Kind::Rest;
    wanted.marked[{2027, 1, 1}] = Kind::Rest;
    ASSERT_TRUE(saveLabCalendar(path(), reading, wanted));
    EXPECT_EQ(readFile(), toGbk(u"每周休息：星期日\r\n"
                                u"上班时间：8:00-17:30\r\n"
                                u"乱写的一行\r\n"
                                u"2026年9月20日 上班 国庆节调休\r\n"
                                u"2026年10月1日 上班 国庆节\r\n"
                                u"2026年10月5日 休息\r\n"
                                u"2026年10月10日 上班\r\n"
                                u"2027年1月1日 休息\r\n"));
    EXPECT_EQ(readLabCalendar(path()).text.calendar, wanted);
}

TEST_F(LabCalendarFile, AFileThatCannotBeReadKeepsTheDefaultsAndIsNeverWrittenOver) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"休息日.txt"_s));
    const LabCalendarReading reading = readLabCalendar(path());
    EXPECT_EQ(reading.access, LabCalendarReading::Access::Unreadable);
    EXPECT_EQ(reading.text.calendar, LabCalendar());
    EXPECT_FALSE(saveLabCalendar(path(), reading, LabCalendar()).written);
    EXPECT_FALSE(createLabCalendarIfMissing(path()));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(LabCalendarFile, AFirstStartWritesThe2026NoticeAndNeverOverAFile) {
    ASSERT_TRUE(createLabCalendarIfMissing(path()));
    const QByteArray written = readFile();
    EXPECT_EQ(written, firstStartLabCalendarText());
    EXPECT_TRUE(written.endsWith("\r\n"));
    const LabCalendarText read = parseLabCalendar(written);
    EXPECT_TRUE(read.unreadableLineNumbers().isEmpty());
    EXPECT_EQ(read.calendar.restWeekdays, restOn({Qt::Saturday, Qt::Sunday}));
    EXPECT_EQ(read.calendar.opens, QTime(8, 0));
    EXPECT_EQ(read.calendar.closes, QTime(18, 0));

    // The notice's holidays with their number of days off, and its make-up working days.
    const QList<std::pair<QDate, int>> holidays = {
        {{2026, 1, 1}, 3},  {{2026, 2, 15}, 9}, {{2026, 4, 4}, 3}, {{2026, 5, 1}, 5},
        {{2026, 6, 19}, 3}, {{2026, 9, 25}, 3}, {{2026, 10, 1}, 7}};
    QMap<QDate, Kind> expected;
    for (const auto& [first, days] : holidays)
        for (int day = 0; day < days; ++day)
            expected[first.addDays(day)] = Kind::Rest;
    for (const QDate& day : {QDate(2026, 1, 4), QDate(2026, 2, 14), QDate(2026, 2, 28),
                             QDate(2026, 5, 9), QDate(2026, 9, 20), QDate(2026, 10, 10)}) {
        expected[day] = Kind::Work;
        EXPECT_GE(day.dayOfWeek(), Qt::Saturday) << "a make-up day is a weekend day";
    }
    EXPECT_EQ(read.calendar.marked, expected);
    EXPECT_TRUE(read.lines.constLast().bytes.startsWith(toGbk(u"2026年10月10日 上班")));

    writeFile(toGbk(kExample));
    EXPECT_FALSE(createLabCalendarIfMissing(path()));
    EXPECT_EQ(readFile(), toGbk(kExample));
}

} // namespace
