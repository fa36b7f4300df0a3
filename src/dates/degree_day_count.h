#pragma once

#include <QByteArray>
#include <QDate>

#include <map>

// When a same-condition group reaches its degree-day total. The daily means of the days from
// its molding day on are added up, a day at 0 ℃ or below adding nothing; the molding day is
// the first day and counts in full, as the lab's temperature forms count it. The group is due
// on the first day on which the sum reaches the total and that is its 14th day or later.

// Each recorded day's mean temperature, in tenths of a degree Celsius.
using DailyMeans = std::map<QDate, qint32>;

// The mean that an estimate takes where no day with a mean above 0 ℃ has been recorded.
inline constexpr qint32 kAssumedMeanTenths = 150;
// The earliest day a group may be due on, the molding day being the first.
inline constexpr int kEarliestDueDay = 14;
// The latest day the older edition of the acceptance code allowed, still quoted by sites.
inline constexpr int kLatestDueDay = 60;

struct DegreeDayCount {
    // The sum of the days counted, in tenths of ℃·d.
    qint64 sumTenths = 0;
    // The last day counted; null where none has been.
    QDate lastCounted;
    // The day the group is due on, once the record shows it; null until then.
    QDate reachedOn;
    // A day before today that has no mean: the sum stops before it, and nothing after it is
    // counted until it is recorded. Null where there is none.
    QDate missingDay;
    // Until the due day is reached: the day it is likely to be, never before today, worked out
    // from the mean of the last seven recorded days.
    QDate estimate;
    // What the sum still lacks, in tenths of ℃·d, and the days from today to the estimate.
    qint64 remainingTenths = 0;
    qint64 daysToGo = 0;
    // The due day, or its estimate, is later than the 60th day.
    bool pastLatestDay = false;
};

// Counts the total (in ℃·d) for a group molded on the day, from the means recorded up to today.
DegreeDayCount countDegreeDays(const QDate& moldedOn, qint32 total, const DailyMeans& means,
                               const QDate& today);

// The due-date cell's text: the due day as any due date is written (12月30日) once reached,
// the estimate after 约 until then (约12月30日).
QByteArray degreeDayDueText(const DegreeDayCount& count, const QDate& today);

// A number of tenths with its one decimal: 412.5, -3.0.
QByteArray tenthsText(qint64 tenths);
