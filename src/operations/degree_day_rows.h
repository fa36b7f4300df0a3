#pragma once

#include "dates/degree_day_count.h"
#include "records/register_desk.h"
#include "records/temperature_record.h"

#include <QString>

#include <optional>

// The register's same-condition groups: rows whose age is a degree-day total
// (dates/degree_day_age.h), counted against the lab's temperature record.

DailyMeans dailyMeans(const TemperatureRecord& record);

struct DegreeDayRow {
    qint32 total = 0;
    QDate moldedOn;
    DegreeDayCount count;
};

// The row's count; none where its age is in days or its molding date begins with no day.
std::optional<DegreeDayRow> degreeDayRow(const RegisterLine& row, const DailyMeans& means,
                                         const QDate& today);

// The due-date tooltip's words for such a row: the sum so far, what it lacks and the days it
// is likely to take (已累计 412.5℃·d，还差 187.5℃·d，约 12 天), or the day it was reached; the
// day whose mean is missing; past the 60th day, a warning.
QString degreeDayTip(const DegreeDayRow& row, const QDate& today);

// Rewrites the due-date cell of every degree-day row whose total the record now shows reached
// and whose cell still holds the estimate (约…): the cell becomes the day, as any due date is
// written, and a note after the date stays. Then saves the register, where a cell changed.
// Returns how many cells were rewritten.
int rewriteReachedDueDates(RegisterDesk& desk, const DailyMeans& means);
