#include "dates/working_hours.h"

#include <algorithm>

QList<WorkingSpan> workingHoursWithin(const QDateTime& start, const QDateTime& end,
                                      const LabCalendar& calendar) {
    QList<WorkingSpan> spans;
    if (!start.isValid() || !end.isValid())
        return spans;
    for (QDate day = start.date(); day <= end.date(); day = day.addDays(1)) {
        if (!calendar.isWorkingDay(day))
            continue;
        const QDateTime from = std::max(start, QDateTime(day, calendar.opens));
        const QDateTime to = std::min(end, QDateTime(day, calendar.closes));
        if (from < to)
            spans.append({from, to});
    }
    return spans;
}

bool hasWorkingHourWithin(WallSeconds start, WallSeconds end, const LabCalendar& calendar) {
    for (QDate day = wallDate(start); day <= wallDate(end); day = day.addDays(1)) {
        if (!calendar.isWorkingDay(day))
            continue;
        const WallSeconds from = std::max(start, wallSeconds(day, calendar.opens));
        const WallSeconds to = std::min(end, wallSeconds(day, calendar.closes));
        if (from < to)
            return true;
    }
    return false;
}
