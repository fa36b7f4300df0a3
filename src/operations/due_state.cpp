#include "operations/due_state.h"

#include "dates/due_date.h"
#include "dates/molding_day.h"
#include "dates/text_forms.h"
#include "operations/lead_in.h"
#include "records/gbk_text.h"
#include "records/register_line.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr int kSoonDays = 3;

// The longest each month can be, 29 February included.
constexpr int kLongestMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Whether the two-byte character stands at `at`; compared inline, since a register's count
// asks this a few times for every row.
bool hasCharacterAt(QByteArrayView text, qsizetype at, const char (&character)[3]) {
    return at + 1 < text.size() && text[at] == character[0] && text[at + 1] == character[1];
}

// A month and a day; a month of 0 stands for none. Plain integers rather than optionals: the
// pair is returned without a trip through memory, which counting a large register feels.
struct MonthDay {
    int month = 0;
    int day = 0;
    explicit operator bool() const { return month != 0; }
};

// The number written at `at` as the program writes numbers: a digit other than 0 first and at
// most two digits; 0 where there is none. `at` moves past it.
int ownNumber(QByteArrayView text, qsizetype& at) {
    if (at >= text.size() || text[at] < '1' || text[at] > '9')
        return 0;
    int value = text[at++] - '0';
    if (at < text.size() && CharacterWalk::isDigit(text[at]))
        value = value * 10 + (text[at++] - '0');
    return at < text.size() && CharacterWalk::isDigit(text[at]) ? 0 : value;
}

// A month-day text of the program's own form starting at `at`: the form that today's
// month-day text takes on some day of the year.
MonthDay monthDayAt(QByteArrayView text, qsizetype at) {
    const int month = ownNumber(text, at);
    if (month == 0 || month > 12 || !hasCharacterAt(text, at, kMonthChar))
        return {};
    at += 2;
    const int day = ownNumber(text, at);
    if (day == 0 || day > kLongestMonth[month] || !hasCharacterAt(text, at, kDayChar))
        return {};
    return {month, day};
}

// A year's digits, leading zeros already removed, as a year the clock can give.
std::optional<int> clockYear(QByteArrayView digits) {
    if (digits.size() > 4)
        return std::nullopt;
    int year = 0;
    for (const char digit : digits)
        year = year * 10 + (digit - '0');
    if (year < kFirstClockYear || year > kLastClockYear)
        return std::nullopt;
    return year;
}

// 29 February can lie up to eight years away (2096 to 2104).
constexpr int kYearsToSearch = 8;

} // namespace

DueStateReader::DueStateReader(const QDate& today)
    : today_(today), year_(today.year()), month_(today.month()), day_(today.day()) {
}

DueReading DueStateReader::read(QByteArrayView dueDateCell, QByteArrayView moldingDateCell) const {
    // As 今日到期 reads it: a note kept after a separator is no part of the date.
    const QByteArrayView dueDate = dueDateWithoutNote(dueDateCell);
    MonthDay first;
    std::optional<int> firstYear;
    for (CharacterWalk walk(dueDate); !walk.atEnd(); walk.next()) {
        // Most characters start no number: passed over without a call.
        const char lead = dueDate[walk.position()];
        if (lead < '1' || lead > '9')
            continue;
        const MonthDay monthDay = monthDayAt(dueDate, walk.position());
        if (!monthDay)
            continue;
        const LeadIn leadIn = walk.leadIn();
        if (leadIn.kind == LeadIn::Digit)
            continue;
        std::optional<int> year;
        if (leadIn.kind == LeadIn::Year) {
            year = clockYear(leadIn.year);
            if (!year || !QDate::isValid(*year, monthDay.month, monthDay.day))
                continue;
        }
        if (monthDay.month == month_ && monthDay.day == day_ && (!year || *year == year_))
            return {DueState::Today, today_};
        if (!first) {
            first = monthDay;
            firstYear = year;
        }
    }
    if (!first)
        return {};
    const QDate date = firstYear ? QDate(*firstYear, first.month, first.day)
                                 : dateWithoutYear(first.month, first.day, moldingDateCell);
    const qint64 days = today_.daysTo(date);
    if (days < 0)
        return {DueState::Overdue, date};
    return {days <= kSoonDays ? DueState::Soon : DueState::Later, date};
}

QDate DueStateReader::dateWithoutYear(int month, int day, QByteArrayView moldingDateCell) const {
    if (const MoldingDay molded = readMoldingDay(moldingDateCell); molded.year != 0) {
        // A year written alone stands for its first day.
        const QDate moldedOn = molded.day.isNull() ? QDate(molded.year, 1, 1) : molded.day;
        for (int year = molded.year; year <= molded.year + kYearsToSearch; ++year) {
            const QDate candidate(year, month, day);
            if (candidate.isValid() && candidate >= moldedOn)
                return candidate;
        }
    }
    QDate nearest;
    for (int year = year_ - kYearsToSearch; year <= year_ + kYearsToSearch; ++year) {
        const QDate candidate(year, month, day);
        // The earlier of two equally near dates: an overdue test is the louder warning.
        if (candidate.isValid() && (nearest.isNull() || std::abs(today_.daysTo(candidate)) <
                                                            std::abs(today_.daysTo(nearest))))
            nearest = candidate;
    }
    return nearest;
}

namespace {

const char16_t* const kWeekdays[8] = {u"",       u"星期一", u"星期二", u"星期三",
                                      u"星期四", u"星期五", u"星期六", u"星期日"};

} // namespace

DueReading readDueState(QByteArrayView dueDateCell, QByteArrayView moldingDateCell,
                        const QDate& today) {
    return DueStateReader(today).read(dueDateCell, moldingDateCell);
}

QByteArray dueStateTip(const DueReading& reading, const QDate& today) {
    const QDate& date = reading.date;
    switch (reading.state) {
    case DueState::Overdue:
        return toGbk(u"已逾期 ") + integerText(date.daysTo(today)) + toGbk(u" 天（") +
               yearMonthDayText(date.year(), date.month(), date.day()) + toGbk(u"）");
    case DueState::Today:
        return toGbk(u"今天到期");
    case DueState::Soon:
    case DueState::Later: {
        const QByteArray day = date.year() == today.year()
                                   ? monthDayText(date.month(), date.day())
                                   : yearMonthDayText(date.year(), date.month(), date.day());
        return integerText(today.daysTo(date)) + toGbk(u" 天后到期（") + day + ' ' +
               toGbk(kWeekdays[date.dayOfWeek()]) + toGbk(u"）");
    }
    case DueState::NeverFound:
        break;
    }
    return toGbk(u"今日到期无法找到这个日期");
}

QByteArray dueCountsTip(const DueCounts& counts) {
    return toGbk(u"今天到期 ") + integerText(counts.today) + toGbk(u" 个，已逾期 ") +
           integerText(counts.overdue) + toGbk(u" 个，三天内到期 ") + integerText(counts.soon) +
           toGbk(u" 个\n今天的试验时间窗已过 ") + integerText(counts.windowsClosed) +
           toGbk(u" 个，两小时内关闭 ") + integerText(counts.closingSoon) +
           toGbk(u" 个\n未来 7 天须在休息或下班时间试压 ") + integerText(counts.restDaysAhead) +
           toGbk(u" 个");
}
