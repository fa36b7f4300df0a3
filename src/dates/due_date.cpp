#include "dates/due_date.h"

#include "dates/degree_day_age.h"
#include "dates/molding_day.h"
#include "dates/text_forms.h"

namespace {

void writeDueDate(EntryFields& fields, const Clock& clock, const DailyMeans& means) {
    const QByteArray ageText = fields.fieldText(Column::Age);
    const QDate today = clock.currentDateTime().date();
    const QDate readDay = readMoldingDay(fields.fieldText(Column::MoldingDate)).day;
    const QDate castOn = readDay.isNull() ? today : readDay;
    if (const qint32 total = degreeDayTotal(ageText); total > 0) {
        fields.setFieldText(Column::DueDate,
                            degreeDayDueText(countDegreeDays(castOn, total, means, today), today));
        return;
    }
    fields.setFieldText(Column::DueDate, dueDateText(castOn, integerValue(ageText), today));
}

} // namespace

QByteArray dueDayText(const QDate& due, const QDate& today) {
    if (due.year() == today.year())
        return monthDayText(due.month(), due.day());
    return yearMonthDayText(due.year(), due.month(), due.day());
}

QByteArray dueDateText(const QDate& castOn, qint32 age, const QDate& today) {
    // QDate's range spans millions of years either way, so every 32-bit age lands on a
    // valid (if proleptic) Gregorian date.
    return dueDayText(castOn.addDays(age), today);
}

void onAgeChanged(EntryFields& fields, const Clock& clock, const DailyMeans& means) {
    writeDueDate(fields, clock, means);
}

void onMoldingDateChanged(EntryFields& fields, const Clock& clock, const DailyMeans& means) {
    if (!fields.fieldText(Column::Age).isEmpty())
        writeDueDate(fields, clock, means);
}
