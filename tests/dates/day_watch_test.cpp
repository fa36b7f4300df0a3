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
