#include "operations/window_state.h"

#include "dates/text_forms.h"
#include "records/gbk_text.h"

namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kMinutesPerHour = 60;
constexpr qint64 kMinutesPerDay = 24 * 60;

QByteArray twoDigits(int n) {
    return QByteArray::number(n).rightJustified(2, '0');
}

QByteArray clockText(const QTime& time) {
    return twoDigits(time.hour()) + ':' + twoDigits(time.minute());
}

// 12月13日 14:00, with the year where it is not today's. Taken from the wall clock's
// moment as it is, never through the zone's rules.
QByteArray momentText(WallSeconds moment, const QDate& today) {
    const QDate day = wallDate(moment);
    const QByteArray date = day.year() == today.year()
                                ? monthDayText(day.month(), day.day())
                                : yearMonthDayText(day.year(), day.month(), day.day());
    return date + ' ' + clockText(wallTime(moment));
}

// The time from now until the window opens: 40 分钟, 3 小时, 2 小时 30 分钟, 5 天.
QByteArray waitText(qint64 seconds) {
    const qint64 minutes = (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute;
    if (minutes >= 2 * kMinutesPerDay)
        return integerText(minutes / kMinutesPerDay) + toGbk(u" 天");
    QByteArray text;
    if (minutes >= kMinutesPerHour)
        text = integerText(minutes / kMinutesPerHour) + toGbk(u" 小时");
    if (minutes % kMinutesPerHour != 0)
        text +=
            (text.isEmpty() ? "" : " ") + integerText(minutes % kMinutesPerHour) + toGbk(u" 分钟");
    return text;
}

QByteArray missingText(TestWindow::Missing missing) {
    switch (missing) {
    case TestWindow::Missing::MoldingDate:
        return toGbk(u"成型日期未识别，无法算出试验时间窗");
    case TestWindow::Missing::Hour:
        return toGbk(u"成型日期未写时间，无法算出试验时间窗");
    case TestWindow::Missing::Age:
        return toGbk(u"龄期不是天数，无法算出试验时间窗");
    case TestWindow::Missing::OtherDueDay:
        return toGbk(u"到期日期不是按成型时间和龄期算出的，不按试验时间窗");
    case TestWindow::Missing::None:
        break;
    }
    return {};
}

} // namespace

TestWindow rowWindow(QByteArrayView moldingDateCell, QByteArrayView ageCell,
                     const DueReading& reading) {
    const TestWindow window = testWindow(moldingDateCell, ageCell);
    if (window.exists() && window.ageDay() != reading.date)
        return TestWindow::absent(TestWindow::Missing::OtherDueDay);
    return window;
}

DueState followWindow(const DueReading& reading, const TestWindow& window, WallSeconds now) {
    if (!window.exists() || reading.state == DueState::NeverFound)
        return reading.state;
    switch (window.standAt(now)) {
    case TestWindow::Stand::Closed:
        return DueState::Overdue;
    case TestWindow::Stand::Open:
        return DueState::Today;
    case TestWindow::Stand::Ahead:
        break;
    }
    return wallDate(window.startSeconds()) == wallDate(now) ? DueState::Today : reading.state;
}

QByteArray testWindowTip(const TestWindow& window, WallSeconds now) {
    if (!window.exists())
        return missingText(window.missing());
    const QDate today = wallDate(now);
    const WallSeconds start = window.startSeconds();
    const WallSeconds end = window.endSeconds();
    const QByteArray endText =
        wallDate(end) == wallDate(start) ? clockText(wallTime(end)) : momentText(end, today);
    QByteArray tip =
        toGbk(u"试验时间窗：") + momentText(start, today) + toGbk(u" 至 ") + endText + '\n';
    switch (window.standAt(now)) {
    case TestWindow::Stand::Ahead:
        tip += waitText(start - now) + toGbk(u"后开始");
        break;
    case TestWindow::Stand::Open:
        tip += toGbk(u"正在试验时间窗内（") +
               (wallDate(end) == today ? clockText(wallTime(end)) : momentText(end, today)) +
               toGbk(u" 关闭）");
        break;
    case TestWindow::Stand::Closed:
        tip += toGbk(u"试验时间窗已过（") + momentText(end, today) + toGbk(u"）");
        break;
    }
    return tip + '\n' + toGbk(u"按成型时间 ") + momentText(window.moldedSeconds(), today) +
           toGbk(u" 计");
}

QByteArray sheetWindowText(const TestWindow& window) {
    if (!window.exists())
        return {};
    const WallSeconds start = window.startSeconds();
    const WallSeconds end = window.endSeconds();
    const QByteArray dash = toGbk(u"–");
    if (wallDate(start) == wallDate(end))
        return clockText(wallTime(start)) + dash + clockText(wallTime(end));
    return integerText(wallDate(start).day()) + kDayChar + clockText(wallTime(start)) + dash +
           integerText(wallDate(end).day()) + kDayChar + clockText(wallTime(end));
}

QByteArray sheetDatedWindowText(const TestWindow& window) {
    if (!window.exists())
        return {};
    const QDate start = wallDate(window.startSeconds());
    const QDate end = wallDate(window.endSeconds());
    const QByteArray endDate =
        start == end ? QByteArray() : monthDayText(end.month(), end.day()) + ' ';
    return monthDayText(start.month(), start.day()) + ' ' +
           clockText(wallTime(window.startSeconds())) + toGbk(u"–") + endDate +
           clockText(wallTime(window.endSeconds()));
}

QByteArray sheetWorkingHoursText(const TestWindow& window, const QList<WorkingSpan>& spans) {
    if (!window.exists())
        return {};
    if (spans.isEmpty())
        return toGbk(u"无上班时间");
    if (spans.size() == 1 && spans.front().start == window.start() &&
        spans.front().end == window.end())
        return {};
    const bool acrossDays = wallDate(window.startSeconds()) != wallDate(window.endSeconds());
    QList<QByteArray> parts;
    for (const WorkingSpan& span : spans)
        parts.append((acrossDays ? integerText(span.start.date().day()) + kDayChar : QByteArray()) +
                     clockText(span.start.time()) + toGbk(u"–") + clockText(span.end.time()));
    return toGbk(u"可试 ") + parts.join(toGbk(u"、"));
}

QByteArray csvMomentText(WallSeconds moment) {
    const QDate day = wallDate(moment);
    return QByteArray::number(day.year()).rightJustified(4, '0') + '-' + twoDigits(day.month()) +
           '-' + twoDigits(day.day()) + ' ' + clockText(wallTime(moment));
}
