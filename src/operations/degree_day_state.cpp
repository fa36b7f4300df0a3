#include "operations/degree_day_state.h"

#include "dates/due_date.h"
#include "records/register_line.h"

namespace {

// GBK bytes of 约, which the estimate begins with.
constexpr QByteArrayView kAbout = "\xD4\xBC";

// The day's state as the same cell holding it, written as any due date is, would be read.
DueReading readingOfDay(const QDate& day, const QDate& today) {
    return readDueState(dueDayText(day, today), {}, today);
}

} // namespace

DegreeDayDue degreeDayDue(const DegreeDayRow& row, QByteArrayView dueDateCell,
                          const DueReading& cellReading, const QDate& today) {
    if (!dueDateWithoutNote(dueDateCell).startsWith(kAbout))
        return {cellReading, false};
    const DegreeDayCount& count = row.count;
    if (count.reachedOn.isValid())
        return {readingOfDay(count.reachedOn, today), false};
    if (count.missingDay.isValid())
        return {{DueState::Later, count.estimate}, true};
    if (cellReading.state == DueState::Overdue || cellReading.state == DueState::NeverFound)
        return {readingOfDay(count.estimate, today), false};
    return {cellReading, false};
}
