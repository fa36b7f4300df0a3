#include "dates/due_date.h"

#include "dates/molding_day.h"
#include "dates/text_forms.h"

namespace {

void writeDueDate(EntryFields& fields, const Clock& clock) {
    const qint32 age = integerValue(fields.fieldText(Column::Age));
    const QDate today = clock.currentDateTime().date();
    const QDate castOn = readMoldingDay(fields.fieldText(Column::MoldingDate)).day;
    fields.setFieldText(Column::DueDate, dueDateText(castOn.isNull() ? today : castOn, age, today));
    fields.markDueDateFromToday(castOn.isNull());
}

} // namespace

QByteArray dueDateText(const QDate& castOn, qint32 age, const QDate& today) {
    // QDate's range spans millions of years either way, so every 32-bit age lands on a
    // valid (if proleptic) Gregorian date.
    const QDate due = castOn.addDays(age);
    if (due.year() == today.year())
        return monthDayText(due.month(), due.day());
    return yearMonthDayText(due.year(), due.month(), due.day());
}

void onAgeChanged(EntryFields& fields, const Clock& clock) {
    writeDueDate(fields, clock);
}

void onMoldingDateChanged(EntryFields& fields, const Clock& clock) {
    if (!fields.fieldText(Column::Age).isEmpty())
        writeDueDate(fields, clock);
}
