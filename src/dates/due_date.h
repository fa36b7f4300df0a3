#pragma once

#include "dates/degree_day_count.h"
#include "interfaces/clock.h"
#include "interfaces/entry_fields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

// How any due date is written: a month-day text within today's year, a year-month-day text
// in any other.
QByteArray dueDayText(const QDate& due, const QDate& today);
// The years the clock can give. A due date outside them is one that 今日到期 finds on no day.
inline constexpr int kFirstClockYear = 100;
inline constexpr int kLastClockYear = 9999;

// The day a specimen of the given age in days is due, counted on the calendar from the day
// it was cast.
QByteArray dueDateText(const QDate& castOn, qint32 age, const QDate& today);

// Whether the due-date text begins (after blanks) with a year written in digits before 年 that
// the clock cannot give: 10000年1月28日 from a cast on 9999年12月31日 and 28 days, or a year
// before 100 or below zero from a negative age.
bool hasYearBeyondTheClock(QByteArrayView dueDate);

// Rewrites the due-date field from the molding date and the age: counted from the day the
// molding-date field begins with, or from today where it begins with no date. After every
// change of the age; after every change of the molding date once an age has been typed, so
// that the start's fill of the molding date leaves the due date empty. An age typed as a
// degree-day total is read as one before it could be read as days: the field then shows the
// day the recorded daily means give, or its estimate.
void onAgeChanged(EntryFields& fields, const Clock& clock, const DailyMeans& means);
void onMoldingDateChanged(EntryFields& fields, const Clock& clock, const DailyMeans& means);
