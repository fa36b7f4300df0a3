#include "dates/molding_day.h"

#include "fakes.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    const char* name;
    const char16_t* text;
    int year;
    // Null where the text begins with no whole date.
    QDate day;
};

void PrintTo(const DayCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadMoldingDay : public testing::TestWithParam<DayCase> {};

TEST_P(ReadMoldingDay, ReadsTheYearAndTheDayTheTextBeginsWith) {
    const DayCase& c = GetParam();
    const MoldingDay read = readMoldingDay(gbk(c.text));
    EXPECT_EQ(read.year, c.year);
    EXPECT_EQ(read.day, c.day);
}

std::string caseName(const testing::TestParamInfo<DayCase>& info) {
    return info.param.name;
}

const QDate k3Oct2024(2024, 10, 3);

INSTANTIATE_TEST_SUITE_P(
    Dates, ReadMoldingDay,
    testing::Values(DayCase{"pick_form", u"2024年10月3日9时5分", 2024, k3Oct2024},
                    DayCase{"start_form", u"2024年10月3日14时30分12秒", 2024, k3Oct2024},
                    DayCase{"date_alone", u"2024年10月3日", 2024, k3Oct2024},
                    DayCase{"note_after_the_day", u"2024年10月3日上午浇筑", 2024, k3Oct2024},
                    DayCase{"zero_padded_day", u"2024年10月03日", 2024, k3Oct2024},
                    DayCase{"zero_padded_month", u"2024年01月05日", 2024, QDate(2024, 1, 5)},
                    DayCase{"zero_padded_year", u"02024年10月3日", 2024, k3Oct2024},
                    DayCase{"blanks_and_a_tab_in_front", u"  \t2024年10月3日", 2024, k3Oct2024},
                    DayCase{"ideographic_space_in_front", u"　2024年10月3日", 2024, k3Oct2024},
                    DayCase{"full_width_digits", u"２０２４年１０月０３日", 2024, k3Oct2024},
                    DayCase{"leap_day", u"2024年2月29日", 2024, QDate(2024, 2, 29)},
                    DayCase{"first_year_of_the_clock", u"100年1月1日", 100, QDate(100, 1, 1)},
                    DayCase{"last_day_of_the_clock", u"9999年12月31日", 9999, QDate(9999, 12, 31)},
                    DayCase{"iso_form", u"2025-03-01", 2025, QDate(2025, 3, 1)},
                    DayCase{"typed_with_dashes", u"2025-3-1", 2025, QDate(2025, 3, 1)},
                    DayCase{"typed_with_slashes_and_an_hour", u"2025/3/1 9:30", 2025,
                            QDate(2025, 3, 1)},
                    DayCase{"typed_with_dots", u"2025.3.1", 2025, QDate(2025, 3, 1)},
                    DayCase{"typed_full_width", u"２０２５－３－１", 2025, QDate(2025, 3, 1)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    YearOnly, ReadMoldingDay,
    testing::Values(DayCase{"year_alone", u"2025年", 2025, QDate()},
                    DayCase{"leap_day_of_a_common_year", u"2025年2月29日", 2025, QDate()},
                    DayCase{"no_leap_day_in_2100", u"2100年2月29日", 2100, QDate()},
                    DayCase{"april_31", u"2025年4月31日", 2025, QDate()},
                    DayCase{"month_13", u"2025年13月1日", 2025, QDate()},
                    DayCase{"day_0", u"2025年3月0日", 2025, QDate()},
                    DayCase{"three_digit_day", u"2025年3月100日", 2025, QDate()},
                    DayCase{"no_day_word", u"2025年3月1", 2025, QDate()},
                    DayCase{"no_month", u"2025年1日", 2025, QDate()},
                    DayCase{"blank_before_the_month", u"2025年 3月1日", 2025, QDate()},
                    DayCase{"typed_february_30", u"2025-2-30", 2025, QDate()}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    NoYear, ReadMoldingDay,
    testing::Values(DayCase{"empty", u"", 0, QDate()}, DayCase{"words", u"上周二", 0, QDate()},
                    DayCase{"month_and_day_only", u"3月1日", 0, QDate()},
                    DayCase{"two_digit_year", u"25年3月1日", 0, QDate()},
                    DayCase{"five_digit_year", u"12025年3月1日", 0, QDate()},
                    DayCase{"word_in_front", u"约2025年3月1日", 0, QDate()},
                    DayCase{"blank_before_the_year_word", u"2025 年3月1日", 0, QDate()},
                    DayCase{"typed_year_alone", u"2025-", 0, QDate()},
                    DayCase{"typed_with_two_marks", u"2025-3/1", 0, QDate()},
                    DayCase{"typed_without_a_year", u"3-1", 0, QDate()}),
    caseName);

} // namespace
