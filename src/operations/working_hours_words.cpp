#include "operations/working_hours_words.h"

#include "dates/text_forms.h"
#include "records/gbk_text.h"

namespace {

QByteArray timeText(const QTime& time) {
    return integerText(time.hour()) + ':' + integerText(time.minute() / 10) +
           integerText(time.minute() % 10);
}

QByteArray weekdayText(int dayOfWeek) {
    static const char16_t* const kNames[] = {u"星期一", u"星期二", u"星期三", u"星期四",
                                             u"星期五", u"星期六", u"星期日"};
    return toGbk(kNames[dayOfWeek - 1]);
}

QByteArray spanText(const WorkingSpan& span, const QDate& today) {
    const QDate day = span.start.date();
    const QByteArray date = day.year() == today.year()
                                ? monthDayText(day.month(), day.day())
                                : yearMonthDayText(day.year(), day.month(), day.day());
    return date + ' ' + weekdayText(day.dayOfWeek()) + ' ' + timeText(span.start.time()) +
           toGbk(u" 至 ") + timeText(span.end.time());
}

} // namespace

QByteArray workingHoursWords(const QList<WorkingSpan>& spans, const QDate& today) {
    if (spans.isEmpty())
        return toGbk(u"时间窗全在休息或下班时间：须安排休息日试压");
    QList<QByteArray> parts;
    for (const WorkingSpan& span : spans)
        parts.append(spanText(span, today));
    return toGbk(u"可在 ") + parts.join(toGbk(u"、")) + toGbk(u" 试压");
}
