#include "dates/test_window.h"

#include "fakes.h"
#include "lab_time_zone.h"

#include <gtest/gtest.h>

namespace {

class LabTimeZone : public testing::Environment {
public:
    void SetUp() override { useLabTimeZone(); }
};
const auto* const kLabTimeZone = testing::AddGlobalTestEnvironment(new LabTimeZone);

QDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

struct WindowCase {
    const char* name;
    const char16_t* molding;
    const char16_t* age;
    // Invalid where there is no window.
    QDateTime start;
    QDateTime end;
    TestWindow::Missing missing = TestWindow::Missing::None;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

std::string caseName(const testing::TestParamInfo<WindowCase>& info) {
    return info.param.name;
}

class TestWindowOf : public testing::TestWithParam<WindowCase> {};

TEST_P(TestWindowOf, IsTheAgeMomentLessAndPlusTheToleranceOrSaysWhyThereIsNone) {
    const WindowCase& c = GetParam();
    const TestWindow window = testWindow(gbk(c.molding), gbk(c.age));
    EXPECT_EQ(window.missing(), c.missing);
    EXPECT_EQ(window.exists(), c.missing == TestWindow::Missing::None);
    EXPECT_EQ(window.start(), c.start);
    EXPECT_EQ(window.end(), c.end);
}

// 2026年12月10日16时0分 is the picker's form.
INSTANTIATE_TEST_SUITE_P(
    TheTable, TestWindowOf,
    testing::Values(WindowCase{"one_day", u"2026年12月10日16时0分", u"1", at(2026, 12, 11, 15, 30),
                               at(2026, 12, 11, 16, 30)},
                    WindowCase{"two_days_take_one_days", u"2026年12月10日16时0分", u"2",
                               at(2026, 12, 12, 15, 30), at(2026, 12, 12, 16, 30)},
                    WindowCase{"three_days", u"2026年12月10日16时0分", u"3", at(2026, 12, 13, 14),
                               at(2026, 12, 13, 18)},
                    WindowCase{"six_days_take_three_days", u"2026年12月10日16时0分", u"6",
                               at(2026, 12, 16, 14), at(2026, 12, 16, 18)},
                    WindowCase{"seven_days", u"2026年12月10日16时0分", u"7", at(2026, 12, 17, 10),
                               at(2026, 12, 17, 22)},
                    WindowCase{"fourteen_days_take_seven_days", u"2026年12月10日16时0分", u"14",
                               at(2026, 12, 24, 10), at(2026, 12, 24, 22)},
                    WindowCase{"twenty_eight_days_molded_at_nine", u"2026年11月15日9时0分", u"28",
                               at(2026, 12, 12, 13), at(2026, 12, 14, 5)},
                    WindowCase{"fifty_six_days", u"2026年10月1日8时0分", u"56", at(2026, 11, 25, 8),
                               at(2026, 11, 27, 8)},
                    WindowCase{"sixty_days", u"2026年10月1日8时0分", u"60", at(2026, 11, 29, 8),
                               at(2026, 12, 1, 8)},
                    WindowCase{"eighty_three_days_take_fifty_six", u"2026年10月1日8时0分", u"83",
                               at(2026, 12, 22, 8), at(2026, 12, 24, 8)},
                    WindowCase{"eighty_four_days", u"2026年10月1日8时0分", u"84",
                               at(2026, 12, 22, 8), at(2026, 12, 26, 8)},
                    WindowCase{"one_hundred_eighty_days", u"2026年1月1日8时0分", u"180",
                               at(2026, 6, 28, 8), at(2026, 7, 2, 8)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    CalendarEdges, TestWindowOf,
    testing::Values(WindowCase{"into_the_next_year", u"2026年12月31日23时30分", u"1",
                               at(2027, 1, 1, 23), at(2027, 1, 2, 0)},
                    WindowCase{"opens_in_one_year_closes_in_the_next", u"2026年12月4日10时0分",
                               u"28", at(2026, 12, 31, 14), at(2027, 1, 2, 6)},
                    WindowCase{"across_midnight_of_new_year", u"2026年12月29日23时50分", u"3",
                               at(2027, 1, 1, 21, 50), at(2027, 1, 2, 1, 50)},
                    WindowCase{"aged_on_29_february", u"2024年2月1日10时0分", u"28",
                               at(2024, 2, 28, 14), at(2024, 3, 1, 6)},
                    WindowCase{"molded_on_29_february", u"2028年2月29日8时0分", u"1",
                               at(2028, 3, 1, 7, 30), at(2028, 3, 1, 8, 30)},
                    WindowCase{"no_29_february_in_2027", u"2027年2月1日10时0分", u"28",
                               at(2027, 2, 28, 14), at(2027, 3, 2, 6)}),
    caseName);

const QDateTime k3dStart = at(2026, 12, 13, 14, 30);
const QDateTime k3dEnd = at(2026, 12, 13, 18, 30);

INSTANTIATE_TEST_SUITE_P(
    MoldingForms, TestWindowOf,
    testing::Values(
        WindowCase{"hour_alone", u"2026年12月10日16时", u"3", at(2026, 12, 13, 14),
                   at(2026, 12, 13, 18)},
        WindowCase{"hour_and_minute", u"2026年12月10日16时30分", u"3", k3dStart, k3dEnd},
        WindowCase{"seconds", u"2026年12月10日16时30分12秒", u"3", k3dStart.addSecs(12),
                   k3dEnd.addSecs(12)},
        WindowCase{"dian", u"2026年12月10日16点30分", u"3", k3dStart, k3dEnd},
        WindowCase{"dian_ban", u"2026年12月10日16点半", u"3", k3dStart, k3dEnd},
        WindowCase{"colon", u"2026年12月10日16:30", u"3", k3dStart, k3dEnd},
        WindowCase{"full_width_colon_and_digits", u"２０２６年１２月１０日１６：３０", u"３",
                   k3dStart, k3dEnd},
        WindowCase{"blanks", u"　2026年12月10日 　16时30分", u" 3 ", k3dStart, k3dEnd},
        WindowCase{"zero_padded", u"2026年12月10日09时05分", u"3", at(2026, 12, 13, 7, 5),
                   at(2026, 12, 13, 11, 5)},
        WindowCase{"dashes", u"2026-12-10 16:30", u"3", k3dStart, k3dEnd},
        WindowCase{"slashes_and_shi", u"2026/12/10 16时30分", u"3", k3dStart, k3dEnd},
        WindowCase{"dots_and_dian_ban", u"2026.12.10 16点半", u"3", k3dStart, k3dEnd},
        WindowCase{"full_width_dashes", u"2026－12－10 16:30", u"3", k3dStart, k3dEnd},
        WindowCase{"note_after_the_hour", u"2026年12月10日16时30分 二层", u"3", k3dStart, k3dEnd},
        WindowCase{"age_in_tian", u"2026年12月10日16时30分", u"3天", k3dStart, k3dEnd},
        WindowCase{"age_in_d", u"2026年12月10日16时30分", u"3d", k3dStart, k3dEnd}),
    caseName);

constexpr auto kNoHour = TestWindow::Missing::Hour;
constexpr auto kNoDate = TestWindow::Missing::MoldingDate;
constexpr auto kNoAge = TestWindow::Missing::Age;

INSTANTIATE_TEST_SUITE_P(
    NoWindow, TestWindowOf,
    testing::Values(
        WindowCase{"date_alone", u"2026年12月10日", u"3", {}, {}, kNoHour},
        WindowCase{"typed_date_alone", u"2026-12-10", u"3", {}, {}, kNoHour},
        WindowCase{"word_after_the_date", u"2026年12月10日上午", u"3", {}, {}, kNoHour},
        WindowCase{"hour_25", u"2026年12月10日25时", u"3", {}, {}, kNoHour},
        WindowCase{"minute_60", u"2026年12月10日16:60", u"3", {}, {}, kNoHour},
        WindowCase{"colon_without_minutes", u"2026年12月10日16:", u"3", {}, {}, kNoHour},
        WindowCase{"no_year", u"12月10日16时", u"3", {}, {}, kNoDate},
        WindowCase{"mixed_marks", u"2026-12/10 16:30", u"3", {}, {}, kNoDate},
        WindowCase{"words", u"上周二下午", u"3", {}, {}, kNoDate},
        WindowCase{"age_zero", u"2026年12月10日16时", u"0", {}, {}, kNoAge},
        WindowCase{"age_empty", u"2026年12月10日16时", u"", {}, {}, kNoAge},
        WindowCase{"age_a_word", u"2026年12月10日16时", u"标养", {}, {}, kNoAge},
        WindowCase{"age_negative", u"2026年12月10日16时", u"-3", {}, {}, kNoAge},
        WindowCase{"age_a_fraction", u"2026年12月10日16时", u"3.5", {}, {}, kNoAge},
        WindowCase{"degree_days_are_not_days", u"2026年12月10日16时", u"600℃·d", {}, {}, kNoAge},
        WindowCase{"degree_days_with_a_blank", u"2026年12月10日16时", u"600 ℃·d", {}, {}, kNoAge}),
    caseName);

TEST(TestWindowStand, BothEndsCountAndItClosesTheSecondAfterItsEnd) {
    const TestWindow window = testWindow(gbk(u"2026年12月10日16时0分"), "3");
    const auto stand = [&](const QDateTime& now) {
        return window.standAt(wallSeconds(DateTime::fromQDateTime(now)));
    };
    EXPECT_EQ(stand(at(2026, 12, 13, 8)), TestWindow::Stand::Ahead);
    EXPECT_EQ(stand(at(2026, 12, 13, 13, 59, 59)), TestWindow::Stand::Ahead);
    EXPECT_EQ(stand(at(2026, 12, 13, 14)), TestWindow::Stand::Open);
    EXPECT_EQ(stand(at(2026, 12, 13, 18)), TestWindow::Stand::Open) << "a test at 18:00 counts";
    EXPECT_EQ(stand(at(2026, 12, 13, 18, 0, 1)), TestWindow::Stand::Closed);
    EXPECT_EQ(stand(at(2027, 1, 1, 0)), TestWindow::Stand::Closed);
}

TEST(TestWindowStand, ChangesNextWhenItOpensThenTheSecondAfterItCloses) {
    const TestWindow window = testWindow(gbk(u"2026年12月10日16时0分"), "3");
    const auto next = [&](const QDateTime& now) -> std::optional<QDateTime> {
        const auto change = window.nextChangeAfter(wallSeconds(DateTime::fromQDateTime(now)));
        if (!change)
            return std::nullopt;
        return QDateTime(wallDate(*change), wallTime(*change));
    };
    EXPECT_EQ(next(at(2026, 12, 13, 8)), at(2026, 12, 13, 14));
    EXPECT_EQ(next(at(2026, 12, 13, 14)), at(2026, 12, 13, 18, 0, 1));
    EXPECT_EQ(next(at(2026, 12, 13, 18)), at(2026, 12, 13, 18, 0, 1));
    EXPECT_EQ(next(at(2026, 12, 13, 18, 0, 1)), std::nullopt);
    EXPECT_EQ(testWindow(gbk(u"2026年12月10日"), "3").nextChangeAfter(0), std::nullopt);
}

TEST(ToleranceMinutes, FollowsTheListedAgeAtOrBelow) {
    const std::pair<int, std::optional<int>> cases[] = {
        {-1, std::nullopt}, {0, std::nullopt}, {1, 30},    {2, 30},     {3, 120},   {6, 120},
        {7, 360},           {27, 360},         {28, 1200}, {55, 1200},  {56, 1440}, {60, 1440},
        {83, 1440},         {84, 2880},        {90, 2880}, {365, 2880},
    };
    for (const auto& [age, minutes] : cases)
        EXPECT_EQ(toleranceMinutes(age), minutes) << age << " d";
}

} // namespace
