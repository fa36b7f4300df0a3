#include "operations/due_state.h"

#include "dates/text_forms.h"
#include "fakes.h"
#include "operations/due_today.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct StateCase {
    const char* name;
    QDate today;
    const char16_t* due;
    const char16_t* molded;
    DueState state;
    // The date read; null where none is.
    QDate date;
};

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadDueState : public testing::TestWithParam<StateCase> {};

TEST_P(ReadDueState, ReadsTheStateAndTheDate) {
    const StateCase& c = GetParam();
    const DueReading reading = readDueState(gbk(c.due), gbk(c.molded), c.today);
    EXPECT_EQ(reading.state, c.state);
    EXPECT_EQ(reading.date, c.date);
    EXPECT_EQ(reading.state == DueState::Today, isDueToday(gbk(c.due), c.today))
        << "today is exactly what 今日到期 finds";
}

const QDate k14Jan2026(2026, 1, 14);
const QDate k30Dec2025(2025, 12, 30);
const char16_t* const kMoldedDec = u"2025年12月17日9时0分";
const char16_t* const kMoldedJan = u"2026年1月2日14时30分";

std::string caseName(const testing::TestParamInfo<StateCase>& info) {
    return info.param.name;
}

constexpr auto Overdue = DueState::Overdue;
constexpr auto Today = DueState::Today;
constexpr auto Soon = DueState::Soon;
constexpr auto Later = DueState::Later;
constexpr auto Never = DueState::NeverFound;

INSTANTIATE_TEST_SUITE_P(
    OwnForms, ReadDueState,
    testing::Values(
        StateCase{"today", k14Jan2026, u"1月14日", kMoldedJan, Today, k14Jan2026},
        StateCase{"yesterday", k14Jan2026, u"1月13日", kMoldedJan, Overdue, QDate(2026, 1, 13)},
        StateCase{"three_days_back", k14Jan2026, u"1月11日", kMoldedJan, Overdue,
                  QDate(2026, 1, 11)},
        StateCase{"tomorrow", k14Jan2026, u"1月15日", kMoldedJan, Soon, QDate(2026, 1, 15)},
        StateCase{"in_three_days", k14Jan2026, u"1月17日", kMoldedJan, Soon, QDate(2026, 1, 17)},
        StateCase{"in_four_days", k14Jan2026, u"1月18日", kMoldedJan, Later, QDate(2026, 1, 18)},
        StateCase{"next_month", k14Jan2026, u"2月11日", kMoldedJan, Later, QDate(2026, 2, 11)},
        StateCase{"year_written_today", k14Jan2026, u"2026年1月14日", kMoldedDec, Today,
                  k14Jan2026},
        StateCase{"written_last_year_across_the_end", k14Jan2026, u"12月31日", kMoldedDec, Overdue,
                  QDate(2025, 12, 31)},
        StateCase{"next_year_written_soon", k30Dec2025, u"2026年1月2日", kMoldedDec, Soon,
                  QDate(2026, 1, 2)},
        StateCase{"next_year_written_later", k30Dec2025, u"2026年1月14日", kMoldedDec, Later,
                  QDate(2026, 1, 14)},
        StateCase{"new_years_day_is_today", QDate(2026, 1, 1), u"2026年1月1日", kMoldedDec, Today,
                  QDate(2026, 1, 1)},
        StateCase{"leap_day", QDate(2028, 2, 27), u"2月29日", u"2028年2月1日8时0分", Soon,
                  QDate(2028, 2, 29)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(WithoutAYear, ReadDueState,
                         testing::Values(
                             // Written in the year of entry, on or after the molding date.
                             StateCase{"molding_year_takes_it_back", QDate(2027, 1, 10), u"1月5日",
                                       kMoldedJan, Overdue, QDate(2026, 1, 5)},
                             StateCase{"molded_in_december_due_in_january", k14Jan2026, u"1月5日",
                                       u"2025年12月20日", Overdue, QDate(2026, 1, 5)},
                             StateCase{"molding_year_alone", k14Jan2026, u"3月1日", u"2025年",
                                       Overdue, QDate(2025, 3, 1)},
                             StateCase{"molding_date_typed_with_zeros", k14Jan2026, u"1月5日",
                                       u"2025年12月08日", Overdue, QDate(2026, 1, 5)},
                             StateCase{"leap_day_after_molding", QDate(2026, 3, 1), u"2月29日",
                                       u"2025年3月1日", Later, QDate(2028, 2, 29)},
                             // Without a molding year, the nearest to today.
                             StateCase{"nearest_ahead_across_the_end", k30Dec2025, u"1月2日", u"",
                                       Soon, QDate(2026, 1, 2)},
                             StateCase{"nearest_back_across_the_end", QDate(2026, 1, 2),
                                       u"12月30日", u"上周", Overdue, QDate(2025, 12, 30)},
                             StateCase{"molding_without_year", k14Jan2026, u"1月20日", u"12月20日",
                                       Later, QDate(2026, 1, 20)},
                             StateCase{"molding_year_outside_the_clock", k14Jan2026, u"1月20日",
                                       u"25年1月1日", Later, QDate(2026, 1, 20)},
                             StateCase{"year_word_without_digits", k14Jan2026, u"明年1月5日", u"",
                                       Overdue, QDate(2026, 1, 5)}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    OtherTexts, ReadDueState,
    testing::Values(StateCase{"another_year_is_never_today", QDate(2026, 1, 5), u"2025年1月5日",
                              kMoldedDec, Overdue, QDate(2025, 1, 5)},
                    StateCase{"a_later_year_is_later", QDate(2026, 1, 5), u"2027年1月5日",
                              kMoldedDec, Later, QDate(2027, 1, 5)},
                    StateCase{"zero_padded_year", k14Jan2026, u"02026年1月14日", kMoldedDec, Today,
                              k14Jan2026},
                    StateCase{"zero_padded_month", QDate(2026, 1, 15), u"01月15日", kMoldedJan,
                              Today, QDate(2026, 1, 15)},
                    StateCase{"zero_padded_month_soon", k14Jan2026, u"01月15日", kMoldedJan, Soon,
                              QDate(2026, 1, 15)},
                    StateCase{"words_around", QDate(2026, 1, 5), u"约1月5日上午", kMoldedDec, Today,
                              QDate(2026, 1, 5)},
                    StateCase{"words_around_soon", QDate(2026, 1, 3), u"约1月5日上午", kMoldedDec,
                              Soon, QDate(2026, 1, 5)},
                    StateCase{"november_is_not_january", QDate(2026, 1, 5), u"11月5日",
                              u"2025年10月8日", Overdue, QDate(2025, 11, 5)},
                    StateCase{"first_findable_date_reads", k14Jan2026, u"1月05日或1月20日",
                              kMoldedJan, Later, QDate(2026, 1, 20)},
                    StateCase{"a_later_date_that_is_today_wins", QDate(2026, 1, 5),
                              u"2025年1月5日或1月5日", kMoldedDec, Today, QDate(2026, 1, 5)},
                    StateCase{"two_digit_year_outside_the_clock", QDate(2025, 1, 5), u"25年1月5日",
                              kMoldedDec, Never, QDate()},
                    StateCase{"leap_day_of_a_common_year", QDate(2025, 3, 1), u"2025年2月29日",
                              kMoldedDec, Never, QDate()},
                    // A line's further cells, kept in the due-date cell, are a note.
                    StateCase{"date_in_a_note_is_not_read", QDate(2026, 6, 8),
                              u"6月7日---6月9日复测", kMoldedJan, Overdue, QDate(2026, 6, 7)},
                    StateCase{"note_alone_is_never_found", QDate(2026, 6, 8), u"---6月9日",
                              kMoldedJan, Never, QDate()}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    NeverFound, ReadDueState,
    testing::Values(
        StateCase{"empty", k14Jan2026, u"", kMoldedJan, Never, QDate()},
        StateCase{"no_date", k14Jan2026, u"下周一", kMoldedJan, Never, QDate()},
        StateCase{"zero_padded_day", QDate(2026, 1, 5), u"1月05日", kMoldedDec, Never, QDate()},
        StateCase{"past_month_end", QDate(2026, 7, 31), u"7月85日", u"2026年4月22日", Never,
                  QDate()},
        StateCase{"day_zero", QDate(2026, 5, 1), u"5月0日", kMoldedJan, Never, QDate()},
        StateCase{"negative_day", QDate(2026, 5, 1), u"5月-5日", kMoldedJan, Never, QDate()},
        StateCase{"december_32", QDate(2026, 12, 1), u"12月32日", kMoldedJan, Never, QDate()},
        StateCase{"april_31", QDate(2026, 4, 1), u"4月31日", kMoldedJan, Never, QDate()},
        StateCase{"month_13", k14Jan2026, u"13月1日", kMoldedJan, Never, QDate()},
        StateCase{"month_0", k14Jan2026, u"0月1日", kMoldedJan, Never, QDate()},
        StateCase{"digit_in_front", k14Jan2026, u"101月5日", kMoldedJan, Never, QDate()},
        StateCase{"full_width_digits", k14Jan2026, u"１月１４日", kMoldedJan, Never, QDate()},
        StateCase{"date_without_day_word", k14Jan2026, u"1月14", kMoldedJan, Never, QDate()}),
    caseName);

// Cells built from the pieces that matter to the due-today rule, around a random day of the
// clock's years: dates of that day and its neighbours with and without years, zeros, digits,
// words and double-byte characters whose second byte is a digit.
class CellMaker {
public:
    explicit CellMaker(quint32 seed) : random_(seed) {}

    // Mostly days of these years; one in four anywhere in the clock's years.
    QDate day() {
        if (random_.bounded(4) == 0)
            return kFirstDay.addDays(random_.bounded(kFirstDay.daysTo(kLastDay) + 1));
        return QDate(2020, 1, 1).addDays(random_.bounded(4000));
    }

    QByteArray cell(const QDate& today) {
        QByteArray cell;
        for (int piece = random_.bounded(1, 4); piece > 0; --piece)
            cell += this->piece(today);
        return cell;
    }

    QByteArray moldingCell(const QDate& today) {
        const QDate molded = today.addDays(-random_.bounded(120));
        switch (random_.bounded(3)) {
        case 0:
            return {};
        case 1:
            return integerText(molded.year()) + gbk(u"年");
        default:
            return yearMonthDayText(molded.year(), molded.month(), molded.day()) +
                   hourMinuteText(9, 5);
        }
    }

private:
    inline static const QDate kFirstDay{100, 1, 1};
    inline static const QDate kLastDay{9999, 12, 31};

    QByteArray piece(const QDate& today) {
        switch (random_.bounded(6)) {
        case 0:
        case 1: {
            const QDate near = today.addDays(random_.bounded(-5, 6));
            QByteArray text = QByteArray(random_.bounded(3) == 0 ? 1 : 0, '0') +
                              monthDayText(near.month(), near.day());
            if (random_.bounded(2) == 0)
                text.prepend(QByteArray(random_.bounded(2), '0') +
                             integerText(near.year() + random_.bounded(-1, 2)) + gbk(u"年"));
            return text;
        }
        case 2:
            return monthDayText(random_.bounded(15), random_.bounded(-1, 34));
        case 3: {
            static const char16_t* const words[] = {u"约", u"上午", u"或", u"年", u"月",
                                                    u"日", u"明年", u"0",  u"1",  u"11"};
            return gbk(words[random_.bounded(int(std::size(words)))]);
        }
        case 4:
            return QByteArray("\x81") + char('0' + random_.bounded(10));
        default:
            return QByteArray(1, char(random_.bounded(256)));
        }
    }

    QRandomGenerator random_;
};

TEST(DueStateProperty, TodayExactlyWhenIsDueTodayHoldsAndTheDateReadIsADayItHolds) {
    CellMaker maker(20260114);
    int todays = 0;
    int others = 0;
    int neverFound = 0;
    for (int round = 0; round < 20'000; ++round) {
        const QDate today = maker.day();
        const QByteArray cell = maker.cell(today);
        const DueReading reading = readDueState(cell, maker.moldingCell(today), today);
        const bool due = isDueToday(cell, today);
        ASSERT_EQ(reading.state == DueState::Today, due)
            << cell.toHex().constData() << " on " << today.toString(Qt::ISODate).toStdString();
        if (reading.state == DueState::NeverFound) {
            ++neverFound;
            // No day finds it: neither a day of today's year nor any month and day of a
            // leap year.
            for (const int year : {today.year(), 2028})
                for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
                    ASSERT_FALSE(isDueToday(cell, day)) << cell.toHex().constData() << " on "
                                                        << day.toString(Qt::ISODate).toStdString();
            continue;
        }
        due ? ++todays : ++others;
        ASSERT_TRUE(isDueToday(cell, reading.date))
            << cell.toHex().constData() << " read as "
            << reading.date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_GT(todays, 500);
    EXPECT_GT(others, 500);
    EXPECT_GT(neverFound, 500);
}

struct TipCase {
    QDate today;
    const char16_t* due;
    const char16_t* tip;
};

class DueStateTip : public testing::TestWithParam<TipCase> {};

TEST_P(DueStateTip, SaysTheStateWithTheDateRead) {
    const TipCase& c = GetParam();
    const DueReading reading = readDueState(gbk(c.due), gbk(kMoldedDec), c.today);
    EXPECT_EQ(dueStateTip(reading, c.today), gbk(c.tip));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DueStateTip,
    testing::Values(TipCase{k14Jan2026, u"1月11日", u"已逾期 3 天（2026年1月11日）"},
                    TipCase{k14Jan2026, u"2025年1月14日", u"已逾期 365 天（2025年1月14日）"},
                    TipCase{k14Jan2026, u"1月14日", u"今天到期"},
                    TipCase{k14Jan2026, u"1月16日", u"2 天后到期（1月16日 星期五）"},
                    TipCase{k14Jan2026, u"2月11日", u"28 天后到期（2月11日 星期三）"},
                    TipCase{k30Dec2025, u"2026年1月2日", u"3 天后到期（2026年1月2日 星期五）"},
                    TipCase{k14Jan2026, u"1月18日", u"4 天后到期（1月18日 星期日）"},
                    TipCase{k14Jan2026, u"7月85日", u"今日到期无法找到这个日期"},
                    TipCase{k14Jan2026, u"", u"今日到期无法找到这个日期"}));

} // namespace
