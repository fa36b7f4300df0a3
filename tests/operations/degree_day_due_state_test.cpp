#include "operations/due_state_model.h"

#include "fakes.h"
#include "lab_time_zone.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Today is 20 December 2026.
const QDate kToday(2026, 12, 20);

struct DegreeDayStateCase {
    const char* name;
    QDate moldedOn;
    // The mean of every day from the molding day to yesterday, in tenths of ℃.
    qint32 meanTenths;
    // A day left out of the record; null for none.
    QDate missing;
    const char16_t* dueDateCell;
    DueState state;
    bool awaiting;
    // What the due-date cell's tooltip says, whole.
    const char16_t* tip;
};

void PrintTo(const DegreeDayStateCase& c, std::ostream* out) {
    *out << c.name;
}

class DegreeDayDueState : public testing::TestWithParam<DegreeDayStateCase> {};

TEST_P(DegreeDayDueState, FollowsTheCountAndIsNeverDueOnAGuess) {
    useLabTimeZone();
    const DegreeDayStateCase& c = GetParam();
    RecordTable table;
    table.appendRows({{"1", "1", gbk(u"板"),
                       gbk(u"%1年%2月%3日9时0分"_s.arg(c.moldedOn.year())
                               .arg(c.moldedOn.month())
                               .arg(c.moldedOn.day())),
                       gbk(u"600℃·d"), gbk(c.dueDateCell)}});
    const FixedClock clock{{2026, 12, 20, 10, 30, 0}};
    DueStateModel states(table, clock);
    DailyMeans means;
    for (QDate day = c.moldedOn; day < kToday; day = day.addDays(1)) {
        if (day != c.missing)
            means[day] = c.meanTenths;
    }
    states.setDailyMeans(means);

    const QModelIndex due = states.index(0, columnIndex(Column::DueDate));
    EXPECT_EQ(static_cast<DueState>(due.data(DueStateModel::DueStateRole).toInt()), c.state);
    EXPECT_EQ(due.data(DueStateModel::AwaitingTemperatureRole).toBool(), c.awaiting);
    EXPECT_EQ(due.data(Qt::ToolTipRole).toString().toStdString(),
              QString::fromUtf16(c.tip).toStdString());
    EXPECT_FALSE(due.data(DueStateModel::TestWindowRole).value<TestWindow>().exists())
        << "no window for an age in ℃·d";
    const DueCounts counts = states.counts(states.now());
    EXPECT_EQ(counts.today, c.state == DueState::Today ? 1 : 0);
    EXPECT_EQ(counts.overdue, c.state == DueState::Overdue ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DegreeDayDueState,
    testing::Values(
        // 24 days at 25 ℃ from 20 November: reached on 13 December, overdue as any date.
        DegreeDayStateCase{"reachedAndOverdue",
                           QDate(2026, 11, 20),
                           250,
                           {},
                           u"约12月13日",
                           DueState::Overdue,
                           false,
                           u"已逾期 7 天（2026年12月13日）\n"
                           u"已累计 600.0℃·d，12月13日 达到 600.0℃·d（第 24 天）"},
        // From 27 November: 575 by yesterday, the last 25 likely today; found on its day.
        DegreeDayStateCase{"estimateToday",
                           QDate(2026, 11, 27),
                           250,
                           {},
                           u"约12月20日",
                           DueState::Today,
                           false,
                           u"今天到期\n已累计 575.0℃·d，还差 25.0℃·d，约 0 天"},
        // The cell's estimate has passed while the sum still falls short: not overdue, the
        // estimate counted afresh decides.
        DegreeDayStateCase{"estimatePassedButShort",
                           QDate(2026, 11, 27),
                           250,
                           {},
                           u"约12月18日",
                           DueState::Today,
                           false,
                           u"今天到期\n已累计 575.0℃·d，还差 25.0℃·d，约 0 天"},
        // 10 December missing: the sum stops at 325 on 9 December, and the estimate from there
        // (today) is a guess.
        DegreeDayStateCase{"missingDay", QDate(2026, 11, 27), 250, QDate(2026, 12, 10),
                           u"约12月20日", DueState::Later, true,
                           u"缺 12月10日 的日平均温度，累计停在前一天。"
                           u"已累计 325.0℃·d，还差 275.0℃·d，约 0 天"},
        // A date the user typed stands as typed, a day missing or not.
        DegreeDayStateCase{"typedDate", QDate(2026, 11, 27), 250, QDate(2026, 12, 10), u"12月19日",
                           DueState::Overdue, false,
                           u"已逾期 1 天（2026年12月19日）\n"
                           u"缺 12月10日 的日平均温度，累计停在前一天。"
                           u"已累计 325.0℃·d，还差 275.0℃·d，约 0 天"},
        // 5 ℃ from 1 October: 400 in 80 days, 40 more to go, past the 60th day.
        DegreeDayStateCase{"pastSixtyDays",
                           QDate(2026, 10, 1),
                           50,
                           {},
                           u"约1月28日",
                           DueState::Later,
                           false,
                           u"39 天后到期（2027年1月28日 星期四）\n"
                           u"已累计 400.0℃·d，还差 200.0℃·d，约 39 天\n"
                           u"超过 60 天：旧版验收规范所说的上限。"}),
    [](const testing::TestParamInfo<DegreeDayStateCase>& info) { return info.param.name; });

} // namespace
