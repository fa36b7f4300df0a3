#pragma once

#include "records/record_table.h"
#include "records/temperature_record.h"

#include <QDate>
#include <QList>

#include <optional>
#include <vector>

// The two forms that a structure's acceptance file keeps for its same-condition groups: the
// temperature record, day by day, and the equivalent-age table, group by group.

// The first day the temperature record must cover: the earliest molding day of a degree-day
// row in the register; null where there is none.
QDate firstRecordedDayNeeded(const RecordTable& table);

struct TemperatureFormDay {
    QDate day;
    std::optional<DayReadings> readings;
    // None where the day has no mean.
    std::optional<qint32> meanTenths;
    // The sum of the means above 0 ℃ from the form's first day through this one, in tenths.
    qint64 runningSumTenths = 0;
    // The numbers of the groups that reached their total on the day.
    QList<QByteArray> reached;
};

struct EquivalentAgeRow {
    QByteArray number;
    QByteArray location;
    QDate moldedOn;
    qint32 total = 0;
    // Null until the total is reached.
    QDate reachedOn;
    // The days it took, the molding day the first; 0 until reached.
    qint64 days = 0;
};

struct DegreeDayForms {
    std::vector<TemperatureFormDay> days;
    std::vector<EquivalentAgeRow> groups;
};

// From the first day needed to today; no days where no row is counted in degree-days.
DegreeDayForms degreeDayForms(const RecordTable& table, const TemperatureRecord& record,
                              const QDate& today);
