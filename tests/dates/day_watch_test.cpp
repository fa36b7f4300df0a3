#include "dates/day_watch.h"

#include "fakes.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct LookCase {
    DateTime now;
    qint64 msecs;
};

class DayWatchWait : public testing::TestWithParam<LookCase> {};

TEST_P(DayWatchWait, LooksAtMidnightAndAtLeastOnceAMinute) {
    EXPECT_EQ(DayWatch::msecsUntilNextLook(GetParam().now), GetParam().msecs);
}

INSTANTIATE_TEST_SUITE_P(Moments, DayWatchWait,
                         testing::Values(LookCase{{2026, 3, 2, 10, 30, 0}, 60'000},
                                         LookCase{{2026, 3, 2, 23, 59, 0}, 60'000},
                                         LookCase{{2026, 3, 2, 23, 59, 30}, 30'000},
                                         LookCase{{2026, 3, 2, 23, 59, 59}, 1'000},
                                         LookCase{{2025, 12, 31, 23, 59, 58}, 2'000},
                                         LookCase{{2026, 3, 3, 0, 0, 0}, 60'000}));

TEST(DayWatchWait, LooksToTheSecondAtTheMomentAwaitedWhenItComesFirst) {
    const DateTime now{2026, 3, 2, 12, 59, 50};
    const auto at = [](int hour, int minute, int second) {
        return wallSeconds({2026, 3, 2, hour, minute, second});
    };
    EXPECT_EQ(DayWatch::msecsUntilNextLook(now, at(13, 0, 1)), 11'000);
    EXPECT_EQ(DayWatch::msecsUntilNextLook(now, at(12, 59, 50)), 1'000) << "never sooner";
    EXPECT_EQ(DayWatch::msecsUntilNextLook(now, at(15, 0, 0)), 60'000) << "once a minute";
    EXPECT_EQ(
        DayWatch::msecsUntilNextLook({2026, 3, 2, 23, 59, 58}, wallSeconds({2026, 3, 3, 0, 0, 30})),
        2'000)
        << "midnight first";
}

TEST(DayWatch, CallsBackWhenTheMomentAwaitedHasComeAndAsksForTheNext) {
    FixedClock clock({2026, 3, 2, 13, 0, 0});
    const WallSeconds closing = wallSeconds({2026, 3, 2, 13, 0, 1});
    int moments = 0;
    int asked = 0;
    DayWatch watch(
        clock, [] {},
        [&](WallSeconds now) -> std::optional<WallSeconds> {
            ++asked;
            return now < closing ? std::optional(closing) : std::nullopt;
        },
        [&] { ++moments; });
    EXPECT_EQ(asked, 1);
    QTest::qWait(200);
    EXPECT_EQ(moments, 0);
    clock.now = {2026, 3, 2, 13, 0, 1};
    EXPECT_TRUE(QTest::qWaitFor([&] { return moments == 1; }, 5000));
    QTest::qWait(1200);
    EXPECT_EQ(moments, 1) << "a moment passed is not awaited again";
    EXPECT_GE(asked, 2) << "the next moment is asked for after each look";
}

TEST(DayWatch, CallsBackOnceWhenTheDateChangesAtMidnight) {
    FixedClock clock({2026, 3, 2, 23, 59, 59});
    int newDays = 0;
    DayWatch watch(clock, [&] { ++newDays; });
    QTest::qWait(200);
    EXPECT_EQ(newDays, 0) << "nothing before midnight";
    clock.now = {2026, 3, 3, 0, 0, 0};
    EXPECT_TRUE(QTest::qWaitFor([&] { return newDays == 1; }, 3000));
    QTest::qWait(1200);
    EXPECT_EQ(newDays, 1) << "the same day is not new twice";
}

} // namespace
