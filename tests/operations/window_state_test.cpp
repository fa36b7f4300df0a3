#include "operations/window_state.h"

#include "fakes.h"
#include "lab_time_zone.h"

#include <gtest/gtest.h>

namespace {

class LabTimeZone : public testing::Environment {
public:
    void SetUp() override { useLabTimeZone(); }
};
const auto* const kLabTimeZone = testing::AddGlobalTestEnvironment(new LabTimeZone);

WallSeconds at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return wallSeconds({year, month, day, hour, minute, second});
}

struct StateCase {
    const char* name;
    const char16_t* molding;
    const char16_t* age;
    const char16_t* dueDate;
    WallSeconds now;
    DueState state;
};

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

std::string caseName(const testing::TestParamInfo<StateCase>& info) {
    return info.param.name;
}

class WindowedDueState : public testing::TestWithParam<StateCase> {};

TEST_P(WindowedDueState, FollowsTheWindowAsItFollowsMidnight) {
    const StateCase& c = GetParam();
    const QByteArray molding = gbk(c.molding);
    const DueReading reading = readDueState(gbk(c.dueDate), molding, wallDate(c.now));
    const TestWindow window = rowWindow(molding, gbk(c.age), reading);
    EXPECT_EQ(followWindow(reading, window, c.now), c.state);
}

constexpr const char16_t* k3Days = u"2026年12月10日16时0分";
constexpr const char16_t* k28Days = u"2026年11月15日9时0分";
constexpr const char16_t* k84Days = u"2026年9月20日10时0分";

INSTANTIATE_TEST_SUITE_P(Windows, WindowedDueState,
                         testing::Values(
                             // 3 d, window 12月13日 14:00 to 18:00.
                             StateCase{"due_day_before_it_opens", k3Days, u"3", u"12月13日",
                                       at(2026, 12, 13, 8), DueState::Today},
                             StateCase{"at_its_end", k3Days, u"3", u"12月13日",
                                       at(2026, 12, 13, 18), DueState::Today},
                             StateCase{"a_second_after_its_end", k3Days, u"3", u"12月13日",
                                       at(2026, 12, 13, 18, 0, 1), DueState::Overdue},
                             StateCase{"the_day_before", k3Days, u"3", u"12月13日",
                                       at(2026, 12, 12, 23, 59, 59), DueState::Soon},
                             // 28 d, window 12月12日 13:00 to 12月14日 05:00.
                             StateCase{"opens_today_due_tomorrow", k28Days, u"28", u"12月13日",
                                       at(2026, 12, 12, 8), DueState::Today},
                             StateCase{"opens_tomorrow", k28Days, u"28", u"12月13日",
                                       at(2026, 12, 11, 20), DueState::Soon},
                             StateCase{"open_after_its_due_day", k28Days, u"28", u"12月13日",
                                       at(2026, 12, 14, 5), DueState::Today},
                             StateCase{"closed_after_its_due_day", k28Days, u"28", u"12月13日",
                                       at(2026, 12, 14, 5, 0, 1), DueState::Overdue},
                             // 84 d, window 12月11日 10:00 to 12月15日 10:00.
                             StateCase{"two_days_ahead_of_its_opening", k84Days, u"84", u"12月13日",
                                       at(2026, 12, 10, 12), DueState::Soon},
                             StateCase{"open_two_days_after_due", k84Days, u"84", u"12月13日",
                                       at(2026, 12, 15, 9), DueState::Today},
                             StateCase{"new_year", u"2026年12月29日16时", u"3", u"2027年1月1日",
                                       at(2027, 1, 1, 19), DueState::Overdue},
                             StateCase{"leap_day", u"2024年2月1日10时", u"28", u"2月29日",
                                       at(2024, 2, 28, 14), DueState::Today}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    KeepTheirDay, WindowedDueState,
    testing::Values(StateCase{"no_hour", u"2026年11月15日", u"28", u"12月13日",
                              at(2026, 12, 13, 23), DueState::Today},
                    StateCase{"degree_days", u"2026年11月15日9时", u"600℃·d", u"12月13日",
                              at(2026, 12, 13, 23), DueState::Today},
                    StateCase{"due_date_counted_from_another_day", u"2026-3-1 9:00", u"28",
                              u"2027年1月9日", at(2026, 12, 12, 8), DueState::Later},
                    StateCase{"never_found", k3Days, u"3", u"12月85日", at(2026, 12, 13, 20),
                              DueState::NeverFound}),
    caseName);

TEST(TestWindowTip, SaysTheHoursWhereTheyStandAndWhereTheyComeFrom) {
    const TestWindow window = testWindow(gbk(k3Days), "3");
    EXPECT_EQ(testWindowTip(window, at(2026, 12, 13, 11)),
              gbk(u"试验时间窗：12月13日 14:00 至 18:00\n3 小时后开始\n"
                  u"按成型时间 12月10日 16:00 计"));
    EXPECT_EQ(testWindowTip(window, at(2026, 12, 13, 13, 20)).split('\n')[1],
              gbk(u"40 分钟后开始"));
    EXPECT_EQ(testWindowTip(window, at(2026, 12, 12, 11, 30)).split('\n')[1],
              gbk(u"26 小时 30 分钟后开始"));
    EXPECT_EQ(testWindowTip(window, at(2026, 12, 10, 14)).split('\n')[1], gbk(u"3 天后开始"));
    EXPECT_EQ(testWindowTip(window, at(2026, 12, 13, 15)).split('\n')[1],
              gbk(u"正在试验时间窗内（18:00 关闭）"));
    EXPECT_EQ(testWindowTip(window, at(2026, 12, 13, 18, 0, 1)).split('\n')[1],
              gbk(u"试验时间窗已过（12月13日 18:00）"));

    const TestWindow across = testWindow(gbk(k28Days), "28");
    EXPECT_EQ(testWindowTip(across, at(2026, 12, 13, 9)),
              gbk(u"试验时间窗：12月12日 13:00 至 12月14日 05:00\n"
                  u"正在试验时间窗内（12月14日 05:00 关闭）\n按成型时间 11月15日 09:00 计"));
    EXPECT_EQ(testWindowTip(testWindow(gbk(u"2026年12月29日16时"), "3"), at(2026, 12, 30, 9))
                  .split('\n')[0],
              gbk(u"试验时间窗：2027年1月1日 14:00 至 18:00"));
}

TEST(TestWindowTip, SaysWhyThereIsNone) {
    const WallSeconds now = at(2026, 12, 13, 8);
    EXPECT_EQ(testWindowTip(testWindow(gbk(u"2026年12月10日"), "3"), now),
              gbk(u"成型日期未写时间，无法算出试验时间窗"));
    EXPECT_EQ(testWindowTip(testWindow(gbk(u"上周"), "3"), now),
              gbk(u"成型日期未识别，无法算出试验时间窗"));
    EXPECT_EQ(testWindowTip(testWindow(gbk(k3Days), gbk(u"600℃·d")), now),
              gbk(u"龄期不是天数，无法算出试验时间窗"));
    EXPECT_EQ(testWindowTip(TestWindow::absent(TestWindow::Missing::OtherDueDay), now),
              gbk(u"到期日期不是按成型时间和龄期算出的，不按试验时间窗"));
}

TEST(SheetAndCsvWindowTexts, GiveTheHoursWithinADayAndTheDaysAcrossDays) {
    EXPECT_EQ(sheetWindowText(testWindow(gbk(k3Days), "3")), gbk(u"14:00–18:00"));
    EXPECT_EQ(sheetWindowText(testWindow(gbk(k28Days), "28")), gbk(u"12日13:00–14日05:00"));
    EXPECT_EQ(sheetWindowText(testWindow(gbk(u"2026年12月10日"), "3")), QByteArray());
    EXPECT_EQ(fromGbk(gbk(u"–")), u"–") << "the dash is a GBK character";

    const TestWindow window = testWindow(gbk(u"2026年12月29日23时50分"), "3");
    EXPECT_EQ(csvMomentText(window.startSeconds()), "2027-01-01 21:50");
    EXPECT_EQ(csvMomentText(window.endSeconds()), "2027-01-02 01:50");
}

} // namespace
