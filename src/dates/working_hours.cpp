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
