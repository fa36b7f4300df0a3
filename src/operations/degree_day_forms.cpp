#include "operations/degree_day_forms.h"

#include "dates/degree_day_age.h"
#include "dates/molding_day.h"
#include "operations/degree_day_rows.h"

#include <algorithm>
#include <map>

QDate firstRecordedDayNeeded(const RecordTable& table) {
    QDate first;
    for (int at = 0; at < table.rowCount(); ++at) {
        const RegisterLine row = table.row(at);
        const QDate moldedOn = readMoldingDay(row.cell(Column::MoldingDate)).day;
        if (degreeDayTotal(row.cell(Column::Age)) > 0 && moldedOn.isValid() &&
            (first.isNull() || moldedOn < first))
            first = moldedOn;
    }
    return first;
}

DegreeDayForms degreeDayForms(const RecordTable& table, const TemperatureRecord& record,
                              const QDate& today) {
    DegreeDayForms forms;
    const DailyMeans means = dailyMeans(record);
    std::map<QDate, QList<QByteArray>> reachedOn;
    for (int at = 0; at < table.rowCount(); ++at) {
        const RegisterLine line = table.row(at);
        const std::optional<DegreeDayRow> row = degreeDayRow(line, means, today);
        if (!row)
            continue;
        EquivalentAgeRow group{line.cell(Column::Number).toByteArray(),
                               line.cell(Column::Location).toByteArray(),
                               row->moldedOn,
                               row->total,
                               row->count.reachedOn,
                               0};
        if (group.reachedOn.isValid()) {
            group.days = group.moldedOn.daysTo(group.reachedOn) + 1;
            reachedOn[group.reachedOn].append(group.number);
        }
        forms.groups.push_back(std::move(group));
    }
    const QDate first = firstRecordedDayNeeded(table);
    qint64 sum = 0;
    for (QDate day = first; first.isValid() && day <= today; day = day.addDays(1)) {
        TemperatureFormDay formDay{day, std::nullopt, std::nullopt, sum, reachedOn[day]};
        if (const std::optional<TemperatureDay> recorded = record.day(day)) {
            formDay.readings = recorded->readings;
            formDay.meanTenths = recorded->meanTenths;
            sum += std::max(recorded->meanTenths, 0);
        }
        formDay.runningSumTenths = sum;
        forms.days.push_back(std::move(formDay));
    }
    return forms;
}
