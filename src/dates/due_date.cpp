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
    fields.markDueDateFromToday(readDay.isNull());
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

bool hasYearBeyondTheClock(QByteArrayView dueDate) {
    qsizetype at = 0;
    while (at < dueDate.size() && (dueDate[at] == ' ' || dueDate[at] == '\t'))
        ++at;
    const bool negative = at < dueDate.size() && dueDate[at] == '-';
    if (negative)
        ++at;
    const qsizetype digitsStart = at;
    qint64 year = 0;
    bool tooLong = false;
    // Leading zeros do not count; once past 9999 the digits are only passed over.
    for (; at < dueDate.size() && dueDate[at] >= '0' && dueDate[at] <= '9'; ++at) {
        if (!tooLong) {
            year = year * 10 + (dueDate[at] - '0');
            tooLong = year > kLastClockYear;
        }
    }
    if (at == digitsStart || !dueDate.sliced(at).startsWith(QByteArrayView(kYearChar)))
        return false;
    return negative || tooLong || year < kFirstClockYear;
}

void onAgeChanged(EntryFields& fields, const Clock& clock, const DailyMeans& means) {
    writeDueDate(fields, clock, means);
}

void onMoldingDateChanged(EntryFields& fields, const Clock& clock, const DailyMeans& means) {
    if (!fields.fieldText(Column::Age).isEmpty())
        writeDueDate(fields, clock, means);
}
