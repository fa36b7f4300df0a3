#pragma once

#include "records/record_store.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The lab's record of daily mean temperatures, "日平均温度.txt" beside the store file: GBK text,
// one day a line, each line ended by "\r\n", written for a person to read and edit:
//
//   2026年12月1日 12.5
//   2026年12月2日 9.8 2时4.1 8时7.0 14时15.2 20时12.9
//
// the day, the mean in ℃ with one decimal, and where the mean was worked out from them, the
// readings at 2, 8, 14 and 20 时. A line the program cannot read stays as it is.

QString temperatureRecordPath(const QString& storeFile);

// The readings of a day at 2, 8, 14 and 20 时, in tenths of ℃.
inline constexpr std::array<int, 4> kReadingHours = {2, 8, 14, 20};
using DayReadings = std::array<qint32, 4>;

struct TemperatureDay {
    QDate day;
    // Tenths of ℃.
    qint32 meanTenths = 0;
    std::optional<DayReadings> readings;
};

class TemperatureRecord {
public:
    // The file's text, in whatever form an editor left it (records/text_encoding.h,
    // records/text_lines.h).
    static TemperatureRecord fromFileText(QByteArrayView bytes);
    // The lines as the file holds them in GBK, each ended by "\r\n": those read and not
    // changed, and those not read, byte for byte.
    QByteArray fileText() const;

    // The days read, in the file's order.
    std::vector<TemperatureDay> days() const;
    std::optional<TemperatureDay> day(const QDate& day) const;
    // The lines, counted from 1, that could not be read, a second line for a day among them.
    QList<int> unreadLines() const;

    // Writes the day's line afresh where it has one; else puts a new one before the first day
    // that is later.
    void setDay(const TemperatureDay& day);

private:
    struct Line {
        QByteArray text;
        std::optional<TemperatureDay> day;
        bool unread = false;
    };

    std::vector<Line> lines_;
};

// A temperature typed alone, blanks about it allowed, in tenths of ℃ rounded half away from
// zero; none where the text is not one (or beyond ±70 ℃).
std::optional<qint32> temperatureTenths(QByteArrayView text);
// A temperature as the file writes it: one decimal, 12.5, -0.7.
QByteArray temperatureText(qint32 tenths);

// The line the program writes for a day.
QByteArray temperatureLineText(const TemperatureDay& day);

// Reads the file into the (empty) record; a missing file is an empty record. False where the
// file exists but cannot be read.
bool readTemperatureFile(const QString& path, TemperatureRecord& record);
SaveOutcome saveTemperatureFile(const QString& path, const TemperatureRecord& record);
