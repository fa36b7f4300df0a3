#include "dates/degree_day_count.h"

#include "fakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QDate kMolded(2026, 4, 1);

// Runs of days from the molding day on, each run the same mean; a run of mean kGap is left out
// of the record.
struct Run {
    int days;
    qint32 tenths;
};
constexpr qint32 kGap = -99999;

DailyMeans recordOf(const std::vector<Run>& runs) {
    DailyMeans means;
    QDate day = kMolded;
    for (const Run& run : runs) {
        for (int n = 0; n < run.days; ++n, day = day.addDays(1)) {
            if (run.tenths != kGap)
                means[day] = run.tenths;
        }
    }
    return means;
}

// The day's number, the molding day being the first; 0 for a null day.
int dayNumber(const QDate& day) {
    return day.isNull() ? 0 : int(kMolded.daysTo(day)) + 1;
}

struct CountCase {
    const char* name;
    qint32 total;
    std::vector<Run> runs;
    int todayNumber;
    int reachedOn;
    int missingDay;
    qint64 sumTenths;
    bool pastLatestDay;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

class DegreeDayCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(DegreeDayCountTest, FindsTheDueDayFromTheRecord) {
    const CountCase& c = GetParam();
    const DegreeDayCount count =
        countDegreeDays(kMolded, c.total, recordOf(c.runs), kMolded.addDays(c.todayNumber - 1));
    EXPECT_EQ(dayNumber(count.reachedOn), c.reachedOn);
    EXPECT_EQ(dayNumber(count.missingDay), c.missingDay);
    EXPECT_EQ(count.sumTenths, c.sumTenths);
    EXPECT_EQ(count.pastLatestDay, c.pastLatestDay);
    if (c.reachedOn == 0) {
        EXPECT_FALSE(count.estimate.isNull()) << "a group not yet due has an estimate";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, DegreeDayCountTest,
    testing::Values(
        CountCase{"steady_25", 600, {{80, 250}}, 80, 24, 0, 6000, false},
        CountCase{"steady_15", 600, {{80, 150}}, 80, 40, 0, 6000, false},
        CountCase{"steady_10", 600, {{80, 100}}, 80, 60, 0, 6000, false},
        CountCase{"steady_10_not_yet", 600, {{80, 100}}, 59, 0, 0, 5900, false},
        CountCase{"frost_adds_nothing",
                  600,
                  {{10, 100}, {5, -35}, {3, 0}, {80, 100}},
                  90,
                  68,
                  0,
                  6000,
                  true},
        CountCase{"above_43_held_to_14", 600, {{30, 500}}, 30, 14, 0, 7000, false},
        CountCase{"at_45_held_to_14", 600, {{30, 450}}, 30, 14, 0, 6300, false},
        CountCase{
            "missing_day_stops", 600, {{9, 250}, {1, kGap}, {30, 250}}, 40, 0, 10, 2250, false},
        CountCase{"today_not_yet_recorded", 600, {{9, 250}}, 10, 0, 0, 2250, false},
        CountCase{"total_500", 500, {{40, 250}}, 40, 20, 0, 5000, false},
        CountCase{"total_800", 800, {{40, 250}}, 40, 32, 0, 8000, false},
        CountCase{"tenths_reach_exactly",
                  600,
                  {{1, 255}, {22, 250}, {1, 245}, {10, 250}},
                  40,
                  24,
                  0,
                  6000,
                  false},
        CountCase{"short_by_a_tenth", 600, {{1, 254}, {22, 250}, {1, 245}}, 24, 0, 0, 5999, false}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

struct EstimateCase {
    const char* name;
    std::vector<Run> runs;
    QDate today;
    const char16_t* text;
    qint64 daysToGo;
};

void PrintTo(const EstimateCase& c, std::ostream* out) {
    *out << c.name;
}

class DegreeDayEstimate : public testing::TestWithParam<EstimateCase> {};

TEST_P(DegreeDayEstimate, WritesTheEstimateAfterAbout) {
    const EstimateCase& c = GetParam();
    const DegreeDayCount count = countDegreeDays(kMolded, 600, recordOf(c.runs), c.today);
    EXPECT_EQ(degreeDayDueText(count, c.today), gbk(c.text));
    EXPECT_EQ(count.daysToGo, c.daysToGo);
}

INSTANTIATE_TEST_SUITE_P(
    Estimates, DegreeDayEstimate,
    testing::Values(
        // 40 days at the assumed 15 ℃: the 40th day.
        EstimateCase{"none_recorded", {}, kMolded, u"约5月10日", 39},
        // 240 after twelve days at 20 ℃; 360 to go at 20 a day.
        EstimateCase{"from_the_last_week", {{12, 200}}, QDate(2026, 4, 13), u"约4月30日", 17},
        // The last seven days alone set the pace: 10 ℃ after a warm start.
        EstimateCase{
            "the_last_seven_days", {{5, 300}, {7, 100}}, QDate(2026, 4, 13), u"约5月20日", 37},
        // Never before the 14th day.
        EstimateCase{"held_to_the_14th_day", {{10, 500}}, QDate(2026, 4, 11), u"约4月14日", 3},
        // Frost all week: the pace is the assumed one.
        EstimateCase{"frost_all_week", {{7, -50}}, QDate(2026, 4, 8), u"约5月17日", 39},
        // Into the next year it is written with its year.
        EstimateCase{"into_next_year", {}, QDate(2025, 12, 31), u"约2026年5月10日", 130},
        EstimateCase{"reached_is_the_date", {{30, 250}}, QDate(2026, 5, 1), u"4月24日", 0}),
    [](const testing::TestParamInfo<EstimateCase>& info) { return std::string(info.param.name); });

TEST(DegreeDayEstimate, MissingDayGivesAnEstimateNoEarlierThanToday) {
    const QDate today(2026, 5, 20);
    const DegreeDayCount count = countDegreeDays(kMolded, 600, recordOf({{5, 250}}), today);
    EXPECT_EQ(count.missingDay, QDate(2026, 4, 6));
    EXPECT_EQ(count.estimate, today);
    EXPECT_EQ(count.remainingTenths, 4750);
}

TEST(TenthsText, WritesOneDecimal) {
    EXPECT_EQ(tenthsText(4125), "412.5");
    EXPECT_EQ(tenthsText(6000), "600.0");
    EXPECT_EQ(tenthsText(5), "0.5");
    EXPECT_EQ(tenthsText(-5), "-0.5");
    EXPECT_EQ(tenthsText(-30), "-3.0");
}

} // namespace
