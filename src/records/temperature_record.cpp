#include "records/temperature_record.h"

#include "records/disk_sync.h"
#include "records/gbk_cursor.h"
#include "records/safe_save.h"
#include "records/text_encoding.h"
#include "records/text_lines.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// GBK bytes of 年, 月, 日, 时 and ℃.
constexpr QByteArrayView kCelsius = "\xA1\xE6";
constexpr QByteArrayView kYear = "\xC4\xEA";
constexpr QByteArrayView kMonth = "\xD4\xC2";
constexpr QByteArrayView kDay = "\xC8\xD5";
constexpr QByteArrayView kHour = "\xCA\xB1";
// A mean or a reading beyond this, in tenths of ℃, is a slip of the keyboard.
constexpr qint32 kLargestTenths = 700;

// Up to the given count of ASCII digits; -1 where there are none or more.
int takeNumber(GbkCursor& reader, int maxDigits) {
    int value = 0;
    int digits = 0;
    for (std::optional<int> digit; (digit = reader.takeAsciiDigit()); ++digits) {
        if (digits == maxDigits)
            return -1;
        value = value * 10 + *digit;
    }
    return digits == 0 ? -1 : value;
}

// A temperature with any number of decimals, rounded to tenths half away from zero.
std::optional<qint32> takeTemperature(GbkCursor& reader) {
    const bool negative = reader.take("-");
    if (!negative)
        reader.take("+");
    const int whole = takeNumber(reader, 3);
    if (whole < 0)
        return std::nullopt;
    qint32 tenths = whole * 10;
    if (reader.take(".")) {
        const std::optional<int> tenth = reader.takeAsciiDigit();
        if (!tenth)
            return std::nullopt;
        tenths += *tenth;
        if (const std::optional<int> hundredth = reader.takeAsciiDigit();
            hundredth && *hundredth >= 5)
            ++tenths;
        while (reader.takeAsciiDigit()) {
        }
    }
    if (tenths > kLargestTenths)
        return std::nullopt;
    return negative ? -tenths : tenths;
}

// The readings after the mean, "2时4.1 8时7.0 14时15.2 20时12.9", or four numbers alone.
std::optional<DayReadings> readReadings(GbkCursor& reader) {
    DayReadings readings{};
    for (std::size_t at = 0; at < readings.size(); ++at) {
        if (at > 0 && !reader.skipBlanks())
            return std::nullopt;
        const GbkCursor before = reader;
        if (takeNumber(reader, 2) != kReadingHours[at] || !reader.take(kHour))
            reader = before;
        const std::optional<qint32> reading = takeTemperature(reader);
        if (!reading)
            return std::nullopt;
        readings[at] = *reading;
    }
    reader.skipBlanks();
    return reader.atEnd() ? std::optional(readings) : std::nullopt;
}

std::optional<TemperatureDay> readLine(QByteArrayView text) {
    GbkCursor reader(text);
    reader.skipBlanks();
    const int year = takeNumber(reader, 4);
    if (year < 0 || !reader.take(kYear))
        return std::nullopt;
    const int month = takeNumber(reader, 2);
    if (month < 0 || !reader.take(kMonth))
        return std::nullopt;
    const int dayOfMonth = takeNumber(reader, 2);
    if (dayOfMonth < 0 || !reader.take(kDay) || !reader.skipBlanks())
        return std::nullopt;
    TemperatureDay day;
    day.day = QDate(year, month, dayOfMonth);
    const std::optional<qint32> mean = takeTemperature(reader);
    if (!day.day.isValid() || !mean)
        return std::nullopt;
    day.meanTenths = *mean;
    reader.take(kCelsius);
    const bool blankAfterMean = reader.skipBlanks();
    if (reader.atEnd())
        return day;
    // Whatever else follows the mean is a note, which the line keeps; four readings are read.
    if (blankAfterMean)
        day.readings = readReadings(reader);
    return blankAfterMean ? std::optional(day) : std::nullopt;
}

} // namespace

std::optional<qint32> temperatureTenths(QByteArrayView text) {
    GbkCursor reader(text);
    reader.skipBlanks();
    const std::optional<qint32> tenths = takeTemperature(reader);
    reader.skipBlanks();
    return reader.atEnd() ? tenths : std::nullopt;
}

QByteArray temperatureText(qint32 tenths) {
    const qint32 magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + QByteArray::number(magnitude / 10) + '.' +
           QByteArray::number(magnitude % 10);
}

QString temperatureRecordPath(const QString& storeFile) {
    return QFileInfo(storeFile).absolutePath() + u"/日平均温度.txt"_s;
}

QByteArray temperatureLineText(const TemperatureDay& day) {
    QByteArray text = QByteArray::number(day.day.year()) + kYear.toByteArray() +
                      QByteArray::number(day.day.month()) + kMonth.toByteArray() +
                      QByteArray::number(day.day.day()) + kDay.toByteArray() + ' ' +
                      temperatureText(day.meanTenths);
    if (day.readings) {
        for (std::size_t at = 0; at < kReadingHours.size(); ++at)
            text += ' ' + QByteArray::number(kReadingHours[at]) + kHour.toByteArray() +
                    temperatureText((*day.readings)[at]);
    }
    return text;
}

TemperatureRecord TemperatureRecord::fromFileText(QByteArrayView bytes) {
    TemperatureRecord record;
    QList<QDate> seen;
    const QByteArray text = textAsGbk(bytes);
    for (const QByteArrayView lineText : editorLines(text)) {
        Line line;
        line.text = lineText.toByteArray();
        // An empty line is no day and nothing to tell.
        if (!line.text.trimmed().isEmpty()) {
            line.day = readLine(line.text);
            line.unread = !line.day || seen.contains(line.day->day);
            if (line.unread)
                line.day.reset();
            else
                seen.append(line.day->day);
        }
        record.lines_.push_back(std::move(line));
    }
    return record;
}

QByteArray TemperatureRecord::fileText() const {
    QByteArray text;
    for (const Line& line : lines_)
        text += line.text + "\r\n";
    return text;
}

std::vector<TemperatureDay> TemperatureRecord::days() const {
    std::vector<TemperatureDay> days;
    for (const Line& line : lines_) {
        if (line.day)
            days.push_back(*line.day);
    }
    return days;
}

std::optional<TemperatureDay> TemperatureRecord::day(const QDate& day) const {
    for (const Line& line : lines_) {
        if (line.day && line.day->day == day)
            return line.day;
    }
    return std::nullopt;
}

QList<int> TemperatureRecord::unreadLines() const {
    QList<int> numbers;
    for (std::size_t at = 0; at < lines_.size(); ++at) {
        if (lines_[at].unread)
            numbers.append(int(at) + 1);
    }
    return numbers;
}

void TemperatureRecord::setDay(const TemperatureDay& day) {
    Line written;
    written.text = temperatureLineText(day);
    written.day = day;
    auto at = lines_.begin();
    for (; at != lines_.end(); ++at) {
        if (at->day && at->day->day == day.day) {
            *at = written;
            return;
        }
        if (at->day && at->day->day > day.day)
            break;
    }
    lines_.insert(at, written);
}

bool readTemperatureFile(const QString& path, TemperatureRecord& record) {
    if (!QFile::exists(path)) {
        record = {};
        return true;
    }
    QByteArray bytes;
    if (!readRegularFile(path, bytes))
        return false;
    record = TemperatureRecord::fromFileText(bytes);
    return true;
}

SaveOutcome saveTemperatureFile(const QString& path, const TemperatureRecord& record) {
    return saveFileBytes(path, record.fileText());
}
