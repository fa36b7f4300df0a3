#include "dates/due_date.h"

#include "fakes.h"

#include <gtest/gtest.h>

namespace {

struct DueCase {
    QDate today;
    QByteArray age;
    const char16_t* due;
};

void PrintTo(const DueCase& c, std::ostream* out) {
    *out << c.today.toString(Qt::ISODate).toStdString() << " + '" << c.age.toStdString() << "'";
}

class DueDate : public testing::TestWithParam<DueCase> {};

TEST_P(DueDate, AgeFieldChangeWritesTheDueDate) {
    const DueCase& c = GetParam();
    FakeFields fields;
    fields.texts[Column::Age] = c.age;
    fields.texts[Column::DueDate] = "old";
    const FixedClock clock({c.today.year(), c.today.month(), c.today.day(), 23, 59, 59});
    onAgeChanged(fields, clock, {});
    EXPECT_EQ(fields.texts[Column::DueDate], gbk(c.due));
    EXPECT_EQ(fields.writes[Column::DueDate], 1) << "written once by the handler";
    EXPECT_EQ(fields.texts.size(), 2) << "no other field is touched";
}

const QDate k10May2011(2011, 5, 10);

INSTANTIATE_TEST_SUITE_P(
    WithinTheYear, DueDate,
    testing::Values(
        DueCase{k10May2011, "28", u"6月7日"}, DueCase{k10May2011, "21", u"5月31日"},
        DueCase{k10May2011, "22", u"6月1日"}, DueCase{k10May2011, "0", u"5月10日"},
        DueCase{k10May2011, "", u"5月10日"}, DueCase{k10May2011, "abc", u"5月10日"},
        DueCase{k10May2011, gbk(u"28天"), u"6月7日"}, DueCase{k10May2011, gbk(u"２８"), u"6月7日"},
        DueCase{k10May2011, "3.9", u"5月13日"}, DueCase{k10May2011, "-3", u"5月7日"},
        DueCase{k10May2011, "56", u"7月5日"}, DueCase{k10May2011, "60", u"7月9日"},
        DueCase{k10May2011, "90", u"8月8日"}, DueCase{k10May2011, "100", u"8月18日"},
        DueCase{k10May2011, "52", u"7月1日"}, DueCase{k10May2011, "-10", u"4月30日"},
        DueCase{k10May2011, "-15", u"4月25日"}, DueCase{QDate(2011, 4, 30), "0", u"4月30日"},
        DueCase{QDate(2011, 4, 30), "1", u"5月1日"}, DueCase{QDate(2011, 4, 30), "31", u"5月31日"},
        DueCase{QDate(2011, 6, 30), "1", u"7月1日"}, DueCase{QDate(2011, 11, 30), "1", u"12月1日"},
        DueCase{QDate(2011, 11, 30), "31", u"12月31日"},
        DueCase{QDate(2011, 1, 31), "1", u"2月1日"}, DueCase{QDate(2011, 1, 31), "31", u"3月3日"},
        DueCase{QDate(2011, 12, 31), "-1", u"12月30日"}));

INSTANTIATE_TEST_SUITE_P(LeapYears, DueDate,
                         testing::Values(DueCase{QDate(2011, 2, 28), "1", u"3月1日"},
                                         DueCase{QDate(2012, 2, 28), "1", u"2月29日"},
                                         DueCase{QDate(2012, 2, 28), "2", u"3月1日"},
                                         DueCase{QDate(2012, 2, 1), "28", u"2月29日"},
                                         DueCase{QDate(2012, 2, 1), "29", u"3月1日"},
                                         DueCase{QDate(2100, 2, 28), "1", u"3月1日"},
                                         DueCase{QDate(2000, 2, 28), "1", u"2月29日"}));

INSTANTIATE_TEST_SUITE_P(IntoOtherYears, DueDate,
                         testing::Values(DueCase{k10May2011, "3650", u"2021年5月7日"},
                                         DueCase{QDate(2011, 11, 30), "32", u"2012年1月1日"},
                                         DueCase{QDate(2011, 12, 1), "30", u"12月31日"},
                                         DueCase{QDate(2011, 12, 1), "31", u"2012年1月1日"},
                                         DueCase{QDate(2011, 12, 1), "61", u"2012年1月31日"},
                                         DueCase{QDate(2011, 12, 1), "100", u"2012年3月10日"},
                                         DueCase{QDate(2011, 12, 20), "11", u"12月31日"},
                                         DueCase{QDate(2011, 12, 20), "12", u"2012年1月1日"},
                                         DueCase{QDate(2011, 12, 20), "28", u"2012年1月17日"},
                                         DueCase{QDate(2011, 1, 5), "-10", u"2010年12月26日"}));

// The largest ages leave any calendar in use but still give a date text: the proleptic
// Gregorian calendar, which has no year 0 (1 BC is -1).
INSTANTIATE_TEST_SUITE_P(ExtremeAges, DueDate,
                         testing::Values(DueCase{k10May2011, "2147483647", u"5881621年11月17日"},
                                         DueCase{k10May2011, "2147483648", u"-5877601年10月29日"},
                                         DueCase{k10May2011, "-2147483648",
                                                 u"-5877601年10月29日"}));

TEST(DueDate, DeletingTheAgeTextRecomputesAfterEachChangeDownToTheCastingDay) {
    FakeFields fields;
    fields.texts[Column::MoldingDate] = gbk(u"2011年5月3日9时0分");
    const FixedClock clock({2011, 5, 10, 9, 0, 0});
    QList<QByteArray> seen;
    for (const QByteArray age : {"28", "2", ""}) {
        fields.texts[Column::Age] = age;
        onAgeChanged(fields, clock, {});
        seen.append(fields.texts[Column::DueDate]);
    }
    EXPECT_EQ(seen, (QList<QByteArray>{gbk(u"5月31日"), gbk(u"5月5日"), gbk(u"5月3日")}));
}

TEST(DueDate, AMoldingDateChangeWritesNothingWhileTheAgeIsEmpty) {
    FakeFields fields;
    fields.texts[Column::MoldingDate] = gbk(u"2011年5月3日9时0分");
    onMoldingDateChanged(fields, FixedClock({2011, 5, 10, 9, 0, 0}), {});
    EXPECT_FALSE(fields.writes.contains(Column::DueDate));
}

struct MoldedCase {
    const char* name;
    QDate today;
    const char16_t* molded;
    QByteArray age;
    const char16_t* due;
    // Counted from today, as the due-date field then says.
    bool fromToday = false;
};

void PrintTo(const MoldedCase& c, std::ostream* out) {
    *out << c.name;
}

class DueDateFromTheCasting : public testing::TestWithParam<MoldedCase> {};

TEST_P(DueDateFromTheCasting, AChangeOfEitherFieldWritesTheDueDate) {
    const MoldedCase& c = GetParam();
    const FixedClock clock({c.today.year(), c.today.month(), c.today.day(), 9, 0, 0});
    for (const auto handler : {onAgeChanged, onMoldingDateChanged}) {
        FakeFields fields;
        fields.texts[Column::MoldingDate] = gbk(c.molded);
        fields.texts[Column::Age] = c.age;
        handler(fields, clock, {});
        EXPECT_EQ(fields.texts[Column::DueDate], gbk(c.due));
        EXPECT_EQ(fields.writes.keys(), QList<Column>{Column::DueDate}) << "written once, alone";
        EXPECT_EQ(fields.writes[Column::DueDate], 1);
        EXPECT_EQ(fields.dueDateFromToday, c.fromToday);
    }
}

std::string moldedCaseName(const testing::TestParamInfo<MoldedCase>& info) {
    return info.param.name;
}

const QDate k10Mar2012(2012, 3, 10);

INSTANTIATE_TEST_SUITE_P(
    FromTheMoldingDate, DueDateFromTheCasting,
    testing::Values(
        MoldedCase{"pick_form", k10May2011, u"2011年5月3日9时0分", "7", u"5月10日"},
        MoldedCase{"start_form", k10May2011, u"2011年5月3日14时30分12秒", "28", u"5月31日"},
        MoldedCase{"cast_after_today", k10May2011, u"2011年5月20日8时", "7", u"5月27日"},
        MoldedCase{"zero_padded", k10May2011, u"2011年05月03日", "28", u"5月31日"},
        MoldedCase{"blanks_in_front", k10May2011, u" 　2011年5月3日", "28", u"5月31日"},
        MoldedCase{"full_width_digits", k10May2011, u"２０１１年５月３日", "28", u"5月31日"},
        MoldedCase{"full_width_age", k10May2011, u"2011年5月3日", gbk(u"２８天"), u"5月31日"}),
    moldedCaseName);

// The forms typed on the lab's desktops, which once counted from today (6月7日).
INSTANTIATE_TEST_SUITE_P(
    TypedForms, DueDateFromTheCasting,
    testing::Values(
        MoldedCase{"dashes", k10May2011, u"2011-5-3", "28", u"5月31日"},
        MoldedCase{"slashes", k10May2011, u"2011/5/3", "28", u"5月31日"},
        MoldedCase{"dots", k10May2011, u"2011.5.3", "28", u"5月31日"},
        MoldedCase{"dashes_with_an_hour", k10May2011, u"2011-05-03 16:30", "28", u"5月31日"},
        MoldedCase{"picker_form_with_dian", k10May2011, u"2011年5月3日16点", "28", u"5月31日"},
        MoldedCase{"year_end", QDate(2011, 12, 21), u"2011/12/20 9时", "28", u"2012年1月17日"}),
    moldedCaseName);

// Where the field begins with no real date the due date counts from today: 10 May + 28.
INSTANTIATE_TEST_SUITE_P(
    FromToday, DueDateFromTheCasting,
    testing::Values(MoldedCase{"empty", k10May2011, u"", "28", u"6月7日", true},
                    MoldedCase{"words", k10May2011, u"上周二", "28", u"6月7日", true},
                    MoldedCase{"year_alone", k10May2011, u"2011年", "28", u"6月7日", true},
                    MoldedCase{"no_year", k10May2011, u"5月3日", "28", u"6月7日", true},
                    MoldedCase{"two_digit_year", k10May2011, u"11年5月3日", "28", u"6月7日", true},
                    MoldedCase{"no_day_word", k10May2011, u"2011年5月3", "28", u"6月7日", true},
                    MoldedCase{"april_31", k10May2011, u"2011年4月31日", "28", u"6月7日", true},
                    MoldedCase{"word_in_front", k10May2011, u"约2011年5月3日", "28", u"6月7日",
                               true}),
    moldedCaseName);

INSTANTIATE_TEST_SUITE_P(
    LeapDays, DueDateFromTheCasting,
    testing::Values(
        MoldedCase{"cast_on_a_leap_day", k10Mar2012, u"2012年2月29日", "28", u"3月28日"},
        MoldedCase{"lands_on_a_leap_day", k10Mar2012, u"2012年2月1日", "28", u"2月29日"},
        MoldedCase{"passes_a_leap_day", k10Mar2012, u"2012年2月1日", "29", u"3月1日"},
        MoldedCase{"a_year_past_a_leap_day", k10Mar2012, u"2012年2月29日", "365", u"2013年2月28日"},
        // No real date: counted from today, 10 March 2011.
        MoldedCase{"leap_day_of_a_common_year", QDate(2011, 3, 10), u"2011年2月29日", "28",
                   u"4月7日", true},
        MoldedCase{"no_leap_day_in_2100", QDate(2100, 3, 10), u"2100年2月28日", "1", u"3月1日"}),
    moldedCaseName);

INSTANTIATE_TEST_SUITE_P(
    YearEnds, DueDateFromTheCasting,
    testing::Values(
        MoldedCase{"due_in_the_casting_year_before_today", QDate(2011, 1, 5), u"2010年12月1日",
                   "28", u"2010年12月29日"},
        MoldedCase{"cast_last_year_due_today", QDate(2011, 1, 5), u"2010年12月8日9时0分", "28",
                   u"1月5日"},
        MoldedCase{"cast_last_year_due_this_year", QDate(2011, 1, 5), u"2010年12月20日", "28",
                   u"1月17日"},
        MoldedCase{"due_next_year", QDate(2011, 12, 21), u"2011年12月20日", "28", u"2012年1月17日"},
        MoldedCase{"new_years_eve_plus_one", QDate(2011, 12, 31), u"2011年12月31日", "1",
                   u"2012年1月1日"},
        MoldedCase{"cast_next_year", QDate(2011, 12, 30), u"2012年1月2日", "3", u"2012年1月5日"}),
    moldedCaseName);

} // namespace

// A degree-day total is read before the age in days could take its number: the field shows
// the estimate from the recorded means, or the day they reach it.
TEST(DueDate, ADegreeDayAgeShowsTheEstimateNotSixHundredDays) {
    FakeFields fields;
    fields.texts[Column::MoldingDate] = gbk(u"2026年12月1日9时0分");
    const FixedClock clock({2026, 12, 13, 9, 0, 0});
    DailyMeans means;
    for (QDate day(2026, 12, 1); day < QDate(2026, 12, 13); day = day.addDays(1))
        means[day] = 200;
    QList<QByteArray> seen;
    for (const char16_t* age : {u"600℃·d", u"600", u"６００度日", u"500℃·d"}) {
        fields.texts[Column::Age] = gbk(age);
        onAgeChanged(fields, clock, means);
        seen.append(fields.texts[Column::DueDate]);
    }
    EXPECT_EQ(seen, (QList<QByteArray>{gbk(u"约12月30日"), gbk(u"2028年7月23日"),
                                       gbk(u"约12月30日"), gbk(u"约12月25日")}));
    means.clear();
    fields.texts[Column::Age] = gbk(u"600℃·d");
    onMoldingDateChanged(fields, clock, means);
    EXPECT_EQ(fields.texts[Column::DueDate], gbk(u"约2027年1月9日"))
        << "15 ℃ where none is recorded";
    for (QDate day(2026, 12, 1); day <= QDate(2026, 12, 13); day = day.addDays(1))
        means[day] = 500;
    onAgeChanged(fields, clock, means);
    EXPECT_EQ(fields.texts[Column::DueDate], gbk(u"约12月14日")) << "600 reached, but not 14 days";
}
