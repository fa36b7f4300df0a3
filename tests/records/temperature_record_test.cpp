#include "records/temperature_record.h"

#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char16_t* line;
    bool read;
    qint32 meanTenths;
    std::optional<DayReadings> readings;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.line).toStdString();
}

class TemperatureLine : public testing::TestWithParam<LineCase> {};

TEST_P(TemperatureLine, IsReadOrKeptAsItIs) {
    const LineCase& c = GetParam();
    const QByteArray bytes = gbk(c.line) + "\r\n";
    const TemperatureRecord record = TemperatureRecord::fromFileText(bytes);
    EXPECT_EQ(record.fileText(), bytes);
    EXPECT_EQ(record.unreadLines(), c.read ? QList<int>{} : QList<int>{1});
    ASSERT_EQ(record.days().size(), c.read ? 1u : 0u);
    if (c.read) {
        EXPECT_EQ(record.days()[0].day, QDate(2026, 12, 1));
        EXPECT_EQ(record.days()[0].meanTenths, c.meanTenths);
        EXPECT_EQ(record.days()[0].readings, c.readings);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TemperatureLine,
    testing::Values(
        LineCase{u"2026年12月1日 12.5", true, 125, {}},
        LineCase{u"2026年12月01日 -3.25", true, -33, {}},
        LineCase{u"  2026年12月1日\t12 ", true, 120, {}},
        LineCase{u"2026年12月1日　0.04℃", true, 0, {}},
        LineCase{u"2026年12月1日 12.5 2时8.0 8时10.0 14时18.0 20时14.0", true, 125,
                 DayReadings{80, 100, 180, 140}},
        LineCase{u"2026年12月1日 -1.5 -4 -2.5 1 -0.9", true, -15, DayReadings{-40, -25, 10, -9}},
        LineCase{u"2026年12月1日 12.5 阴，有风", true, 125, {}},
        LineCase{u"2026年2月30日 5.0", false, 0, {}}, LineCase{u"2026年12月1日12.5", false, 0, {}},
        LineCase{u"2026年12月1日 abc", false, 0, {}}, LineCase{u"12月1日 5.0", false, 0, {}},
        LineCase{u"2026-12-01 5.0", false, 0, {}}, LineCase{u"2026年12月1日 75.0", false, 0, {}},
        LineCase{u"2026年12月1日 12.5x", false, 0, {}}, LineCase{u"2026年12月1日", false, 0, {}}));

// As a person edits it: a heading, a blank line, a note, a day twice, a broken character.
const QByteArray kEdited = gbk(u"日平均温度\r\n"
                               u"2026年12月1日 12.5\r\n"
                               u"\r\n"
                               u"2026年12月2日 9.8 2时4.1 8时7.0 14时15.2 20时12.9\r\n"
                               u"2026年12月2日 10.0\r\n"
                               u"2026年12月4日 8.0 阴\r\n") +
                           "\xB0\r\n";

TEST(TemperatureRecord, WritesAnEditedFileBackByteForByte) {
    const TemperatureRecord record = TemperatureRecord::fromFileText(kEdited);
    EXPECT_EQ(record.fileText(), kEdited);
    EXPECT_EQ(record.unreadLines(), (QList<int>{1, 5, 7})) << "the heading, the second 12月2日";
    EXPECT_EQ(record.days().size(), 3u);
    EXPECT_EQ(record.day(QDate(2026, 12, 2))->meanTenths, 98) << "the first line of a day counts";
}

TEST(TemperatureRecord, AChangedDayRewritesItsLineAndKeepsEveryOther) {
    TemperatureRecord record = TemperatureRecord::fromFileText(kEdited);
    record.setDay({QDate(2026, 12, 2), 101, DayReadings{50, 80, 150, 125}});
    record.setDay({QDate(2026, 12, 3), -7, std::nullopt});
    record.setDay({QDate(2026, 12, 9), 40, std::nullopt});
    EXPECT_EQ(record.fileText(), gbk(u"日平均温度\r\n"
                                     u"2026年12月1日 12.5\r\n"
                                     u"\r\n"
                                     u"2026年12月2日 10.1 2时5.0 8时8.0 14时15.0 20时12.5\r\n"
                                     u"2026年12月2日 10.0\r\n"
                                     u"2026年12月3日 -0.7\r\n"
                                     u"2026年12月4日 8.0 阴\r\n") +
                                     "\xB0\r\n" + gbk(u"2026年12月9日 4.0\r\n"));
}

QByteArray encoded(QStringConverter::Encoding encoding, bool mark, const QString& text) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                          : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST(TemperatureRecord, ReadsWhatAnEditorDidToIt) {
    const QString lines[] = {u"2026年12月1日 12.5"_qs, u"2026年12月2日 -3.0"_qs};
    const QByteArray written = gbk(lines[0]) + "\r\n" + gbk(lines[1]) + "\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } forms[] = {
        {"utf8_mark", encoded(QStringConverter::Utf8, true, lines[0] + "\r\n" + lines[1])},
        {"utf8", encoded(QStringConverter::Utf8, false, lines[0] + "\n" + lines[1] + "\n")},
        {"utf16le", encoded(QStringConverter::Utf16LE, true, lines[0] + "\r\n" + lines[1])},
        {"utf16be", encoded(QStringConverter::Utf16BE, true, lines[0] + "\r" + lines[1] + "\r")},
        {"line_feeds", gbk(lines[0]) + "\n" + gbk(lines[1]) + "\n"},
        {"carriage_returns", gbk(lines[0]) + "\r" + gbk(lines[1])},
    };
    for (const auto& form : forms) {
        const TemperatureRecord record = TemperatureRecord::fromFileText(form.bytes);
        EXPECT_TRUE(record.unreadLines().isEmpty()) << form.what;
        EXPECT_EQ(record.fileText(), written) << form.what;
    }
}

class TemperatureFile : public testing::Test {
protected:
    QString path() const { return temperatureRecordPath(dir.filePath("lq.vx")); }
    QTemporaryDir dir;
};

TEST_F(TemperatureFile, LivesBesideTheStoreFile) {
    EXPECT_EQ(path(), dir.path() + u"/日平均温度.txt"_qs);
}

TEST_F(TemperatureFile, AMissingFileIsAnEmptyRecordAndAnUnreadableOneIsNone) {
    TemperatureRecord record = TemperatureRecord::fromFileText(kEdited);
    EXPECT_TRUE(readTemperatureFile(path(), record));
    EXPECT_TRUE(record.fileText().isEmpty());
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_FALSE(readTemperatureFile(path(), record));
}

TEST_F(TemperatureFile, SavedAndReadAgainHoldsTheSameBytes) {
    TemperatureRecord record = TemperatureRecord::fromFileText(kEdited);
    record.setDay({QDate(2026, 12, 3), 55, std::nullopt});
    ASSERT_TRUE(saveTemperatureFile(path(), record));
    TemperatureRecord again;
    ASSERT_TRUE(readTemperatureFile(path(), again));
    EXPECT_EQ(again.fileText(), record.fileText());
    EXPECT_EQ(again.unreadLines(), (QList<int>{1, 5, 8})) << "the bad lines are still there";
    EXPECT_FALSE(QFile::exists(path() + ".saving"));
}

TEST_F(TemperatureFile, AFileReachedThroughALinkIsSavedWhereTheLinkLeads) {
    const QString target = dir.filePath(u"shared/temperatures.txt"_qs);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"shared"_qs));
    ASSERT_TRUE(QFile::link(target, path()));
    TemperatureRecord record;
    record.setDay({QDate(2026, 12, 1), 125, std::nullopt});
    ASSERT_TRUE(saveTemperatureFile(path(), record));
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), gbk(u"2026年12月1日 12.5\r\n"));
}

} // namespace

TEST(TemperatureTyped, IsReadAloneOrNotAtAll) {
    EXPECT_EQ(temperatureTenths(" 12.5 "), 125);
    EXPECT_EQ(temperatureTenths("-0.05"), -1);
    EXPECT_EQ(temperatureTenths("7"), 70);
    EXPECT_EQ(temperatureTenths(""), std::nullopt);
    EXPECT_EQ(temperatureTenths("12.5 13"), std::nullopt);
    EXPECT_EQ(temperatureTenths("80"), std::nullopt);
    EXPECT_EQ(temperatureText(-7), "-0.7");
}
