#include "due_state.h"

#include "gbk_text.h"
#include "lead_in.h"
#include "text_forms.h"

#include <optional>

namespace {

// The years the clock can give; 今日到期 finds a year outside them on no day.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

constexpr int kSoonDays = 3;

// The longest each month can be, 29 February included.
constexpr int kLongestMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr QByteArrayView kYear("\xC4\xEA");  // 年
constexpr QByteArrayView kMonth("\xD4\xC2"); // 月
constexpr QByteArrayView kDay("\xC8\xD5");   // 日

struct MonthDay {
    int month;
    int day;
};

// The number written at the start of text as the program writes numbers: a digit other
// than 0 first and at most `maxDigits` digits. `at` moves past it.
std::optional<int> ownNumber(QByteArrayView text, qsizetype& at, int maxDigits) {
    if (at >= text.size() || text[at] < '1' || text[at] > '9')
        return std::nullopt;
    int value = 0;
    const qsizetype start = at;
    for (; at < text.size() && CharacterWalk::isDigit(text[at]); ++at) {
        if (at - start == maxDigits)
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

// A month-day text of the program's own form starting at `at`: the form that today's
// month-day text takes on some day of the year.
std::optional<MonthDay> monthDayAt(QByteArrayView text, qsizetype at) {
    const std::optional<int> month = ownNumber(text, at, 2);
    if (!month || *month > 12 || !text.sliced(at).startsWith(kMonth))
        return std::nullopt;
    at += kMonth.size();
    const std::optional<int> day = ownNumber(text, at, 2);
    if (!day || *day > kLongestMonth[*month] || !text.sliced(at).startsWith(kDay))
        return std::nullopt;
    return MonthDay{*month, *day};
}

// A year's digits, leading zeros already removed, as a year the clock can give.
std::optional<int> clockYear(QByteArrayView digits) {
    if (digits.size() > 4)
        return std::nullopt;
    const int year = digits.toInt();
    if (year < kFirstYear || year > kLastYear)
        return std::nullopt;
    return year;
}

// The day a molding-date cell begins with: its year, and its month and day where they
// follow, as the program writes them (2026年1月5日14时30分).
std::optional<QDate> moldingDay(QByteArrayView cell) {
    qsizetype at = 0;
    while (at < cell.size() && CharacterWalk::isDigit(cell[at]))
        ++at;
    QByteArrayView digits = cell.first(at);
    while (digits.size() > 1 && digits.front() == '0')
        digits = digits.sliced(1);
    const std::optional<int> year = clockYear(digits);
    if (!year || !cell.sliced(at).startsWith(kYear))
        return std::nullopt;
    at += kYear.size();
    if (const std::optional<MonthDay> monthDay = monthDayAt(cell, at)) {
        const QDate day(*year, monthDay->month, monthDay->day);
        if (day.isValid())
            return day;
    }
    return QDate(*year, 1, 1);
}

// 29 February can lie up to eight years away (2096 to 2104).
constexpr int kYearsToSearch = 8;

QDate dateWithoutYear(const MonthDay& monthDay, QByteArrayView moldingDateCell,
                      const QDate& today) {
    if (const std::optional<QDate> molded = moldingDay(moldingDateCell)) {
        for (int year = molded->year(); year <= molded->year() + kYearsToSearch; ++year) {
            const QDate candidate(year, monthDay.month, monthDay.day);
            if (candidate.isValid() && candidate >= *molded)
                return candidate;
        }
    }
    QDate nearest;
    for (int year = today.year() - kYearsToSearch; year <= today.year() + kYearsToSearch; ++year) {
        const QDate candidate(year, monthDay.month, monthDay.day);
        // The earlier of two equally near dates: an overdue test is the louder warning.
        if (candidate.isValid() && (nearest.isNull() || std::abs(today.daysTo(candidate)) <
                                                            std::abs(today.daysTo(nearest))))
            nearest = candidate;
    }
    return nearest;
}

const char16_t* const kWeekdays[8] = {u"",       u"星期一", u"星期二", u"星期三",
                                      u"星期四", u"星期五", u"星期六", u"星期日"};

} // namespace

DueReading readDueState(QByteArrayView dueDateCell, QByteArrayView moldingDateCell,
                        const QDate& today) {
    std::optional<MonthDay> first;
    std::optional<int> firstYear;
    for (CharacterWalk walk(dueDateCell); !walk.atEnd(); walk.next()) {
        const std::optional<MonthDay> monthDay = monthDayAt(dueDateCell, walk.position());
        if (!monthDay)
            continue;
        const LeadIn leadIn = walk.leadIn();
        if (leadIn.kind == LeadIn::Digit)
            continue;
        std::optional<int> year;
        if (leadIn.kind == LeadIn::Year) {
            year = clockYear(leadIn.year);
            if (!year || !QDate::isValid(*year, monthDay->month, monthDay->day))
                continue;
        }
        if (monthDay->month == today.month() && monthDay->day == today.day() &&
            (!year || *year == today.year()))
            return {DueState::Today, today};
        if (!first) {
            first = monthDay;
            firstYear = year;
        }
    }
    if (!first)
        return {};
    const QDate date = firstYear ? QDate(*firstYear, first->month, first->day)
                                 : dateWithoutYear(*first, moldingDateCell, today);
    const qint64 days = today.daysTo(date);
    if (days < 0)
        return {DueState::Overdue, date};
    return {days <= kSoonDays ? DueState::Soon : DueState::Later, date};
}

DueReading readDueState(const RecordTable& table, int row, const QDate& today) {
    return readDueState(table.cellText(row, DueDate), table.cellText(row, MoldingDate), today);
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

DueCounts countDueStates(const RecordTable& table, const QDate& today) {
    DueCounts counts;
    for (int row = 0; row < table.rowCount(); ++row) {
        switch (readDueState(table, row, today).state) {
        case DueState::Today:
            ++counts.today;
            break;
        case DueState::Overdue:
            ++counts.overdue;
            break;
        case DueState::Soon:
            ++counts.soon;
            break;
        case DueState::Later:
        case DueState::NeverFound:
            break;
        }
    }
    return counts;
}

QByteArray dueCountsTip(const DueCounts& counts) {
    return toGbk(u"今天到期 ") + integerText(counts.today) + toGbk(u" 个，已逾期 ") +
           integerText(counts.overdue) + toGbk(u" 个，三天内到期 ") + integerText(counts.soon) +
           toGbk(u" 个");
}
