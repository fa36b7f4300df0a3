#include "operations/due_state_model.h"

#include "desk_fixture.h"
#include "lab_time_zone.h"
#include "operations/due_today.h"

#include <QSignalSpy>

namespace {

using namespace Qt::StringLiterals;

class DueStateModelTest : public DeskTest {
protected:
    // Today is 14 January 2026.
    DueStateModelTest() { clock.now = {2026, 1, 14, 10, 30, 0}; }

    DueState stateOf(int row) const {
        return static_cast<DueState>(states.index(row, columnIndex(Column::DueDate))
                                         .data(DueStateModel::DueStateRole)
                                         .toInt());
    }

    DueCounts counts() const { return states.counts(states.now()); }

    DueStateModel states{table, clock};
    QAbstractItemModelTester statesTester{&states,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(DueStateModelTest, CountsTheStatesAndTodayIsWhat今日到期Lists) {
    EXPECT_EQ(dueCountsTip(counts()), gbk(u"今天到期 0 个，已逾期 0 个，三天内到期 0 个\n"
                                          u"今天的试验时间窗已过 0 个，两小时内关闭 0 个\n"
                                          u"未来 7 天须在休息或下班时间试压 0 个"));
    addRows({{"1", gbk(u"1月14日")},
             {"2", gbk(u"1月11日")},
             {"3", gbk(u"1月16日")},
             {"4", gbk(u"2月11日")},
             {"5", gbk(u"7月85日")},
             {"6", gbk(u"2026年1月14日")},
             {"7", gbk(u"2025年1月14日")},
             {"8", gbk(u"1月17日")},
             {"9", gbk(u"1月18日")}});
    EXPECT_EQ(dueCountsTip(counts()), gbk(u"今天到期 2 个，已逾期 2 个，三天内到期 2 个\n"
                                          u"今天的试验时间窗已过 0 个，两小时内关闭 0 个\n"
                                          u"未来 7 天须在休息或下班时间试压 0 个"));
    reportDueToday(desk);
    EXPECT_EQ(informer.shown.at(0).text, u"到期编号如下\r\n1\r\n6\r\n"_s);
}

TEST_F(DueStateModelTest, AnswersTheStateAndItsWordsOnTheDueDateAlone) {
    addRows({{"A7", gbk(u"1月11日")}});
    const QModelIndex due = states.index(0, columnIndex(Column::DueDate));
    EXPECT_EQ(stateOf(0), DueState::Overdue);
    // Molded on 8 December 2025 with an age of 28 days: the window lies on 5 January.
    EXPECT_EQ(
        due.data(Qt::ToolTipRole).toString(),
        u"已逾期 3 天（2026年1月11日）\n到期日期不是按成型时间和龄期算出的，不按试验时间窗"_s);
    EXPECT_EQ(due.data(RecordTable::GbkRole).toByteArray(), gbk(u"1月11日"));
    const QModelIndex number = states.index(0, columnIndex(Column::Number));
    EXPECT_FALSE(number.data(DueStateModel::DueStateRole).isValid());
    EXPECT_FALSE(number.data(Qt::ToolTipRole).isValid());
    EXPECT_TRUE(states.setData(number, u"A8"_s, Qt::EditRole)) << "edits reach the table";
    EXPECT_EQ(table.cellText(0, Column::Number), "A8");
}

// What was read is kept, so each of these changes must be seen afresh, by the counts and by
// the state of the row it touched.
TEST_F(DueStateModelTest, StatesFollowEveryChangeOfTheTableAndTheDay) {
    addRows({{"1", gbk(u"1月14日")}, {"2", gbk(u"1月11日")}});
    ASSERT_EQ(counts().today, 1);
    ASSERT_EQ(stateOf(1), DueState::Overdue);

    table.setCell(1, Column::DueDate, gbk(u"1月15日"));
    EXPECT_EQ(stateOf(1), DueState::Soon);
    EXPECT_EQ(counts().soon, 1);

    // A date without its year lies on or after the molding date: molded in 2026, 1月11日 is
    // next year's.
    table.setCell(1, Column::DueDate, gbk(u"1月11日"));
    ASSERT_EQ(stateOf(1), DueState::Overdue);
    QSignalSpy changed(&states, &QAbstractItemModel::dataChanged);
    table.setCell(1, Column::MoldingDate, gbk(u"2026年1月12日8时0分"));
    EXPECT_EQ(stateOf(1), DueState::Later);
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [this](const QList<QVariant>& args) {
        return args[0].toModelIndex() == states.index(1, columnIndex(Column::DueDate));
    })) << "the views hear that the due-date cell's state changed";

    addRows({{"3", gbk(u"1月14日")}});
    EXPECT_EQ(counts().today, 2);
    table.deleteRow(0);
    EXPECT_EQ(counts().today, 1);
    EXPECT_EQ(stateOf(0), DueState::Later);
    table.clearRows();
    EXPECT_EQ(counts().today, 0);

    addRows({{"4", gbk(u"1月14日")}, {"5", gbk(u"1月15日")}});
    ASSERT_EQ(counts().today, 1);
    clock.now = {2026, 1, 15, 0, 0, 0};
    EXPECT_EQ(counts().today, 1) << "read against the new day without being told";
    EXPECT_EQ(counts().overdue, 1);
    EXPECT_EQ(stateOf(1), DueState::Today);

    changed.clear();
    states.dayTurned();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), states.index(0, columnIndex(Column::DueDate)));
    EXPECT_EQ(changed[0][1].toModelIndex(), states.index(1, columnIndex(Column::DueDate)));
}

// The day the model is read against, and the rows, are the lab's on 13 December 2026.
class WindowedStateModelTest : public DueStateModelTest {
protected:
    WindowedStateModelTest() {
        useLabTimeZone();
        clock.now = {2026, 12, 13, 8, 0, 0};
    }

    void addMolded(const char16_t* molding, const char* age, const char16_t* due) {
        addRows({{"N", gbk(due)}});
        const int row = table.rowCount() - 1;
        table.setCell(row, Column::MoldingDate, gbk(molding));
        table.setCell(row, Column::Age, age);
    }
};

TEST_F(WindowedStateModelTest, TheStateFollowsTheWindowThatTheRoleGives) {
    addMolded(u"2026年12月10日16时0分", "3", u"12月13日"); // 14:00 to 18:00
    addMolded(u"2026年12月10日9时0分", "3", u"12月13日");  // 7:00 to 11:00
    addMolded(u"2026年11月16日9时0分", "28", u"12月14日"); // 12月13日 13:00 on
    addMolded(u"2026年12月10日", "3", u"12月13日");        // no hour
    const QModelIndex due = states.index(0, columnIndex(Column::DueDate));
    const auto window = due.data(DueStateModel::TestWindowRole).value<TestWindow>();
    ASSERT_TRUE(window.exists());
    EXPECT_EQ(window.start(), QDateTime(QDate(2026, 12, 13), QTime(14, 0)));
    EXPECT_EQ(window.end(), QDateTime(QDate(2026, 12, 13), QTime(18, 0)));
    EXPECT_EQ(states.index(3, columnIndex(Column::DueDate))
                  .data(DueStateModel::TestWindowRole)
                  .value<TestWindow>()
                  .missing(),
              TestWindow::Missing::Hour);

    EXPECT_EQ(stateOf(0), DueState::Today);
    EXPECT_EQ(stateOf(2), DueState::Today) << "its window opens today, its due date is tomorrow";
    EXPECT_EQ(due.data(Qt::ToolTipRole).toString(),
              u"今天到期\n试验时间窗：12月13日 14:00 至 18:00\n6 小时后开始\n"
              u"按成型时间 12月10日 16:00 计\n时间窗全在休息或下班时间：须安排休息日试压"_s);
    EXPECT_EQ(counts().today, 4);
    EXPECT_EQ(counts().closingSoon, 0) << "7:00 to 11:00 closes in three hours";
    clock.now = {2026, 12, 13, 9, 30, 0};
    EXPECT_EQ(counts().closingSoon, 1) << "and now in an hour and a half";

    clock.now = {2026, 12, 13, 11, 0, 1};
    EXPECT_EQ(stateOf(1), DueState::Overdue) << "closed on its due day";
    EXPECT_EQ(counts().today, 3);
    EXPECT_EQ(counts().overdue, 1);
    EXPECT_EQ(counts().windowsClosed, 1);
    EXPECT_EQ(dueCountsTip(counts()), gbk(u"今天到期 3 个，已逾期 1 个，三天内到期 0 个\n"
                                          u"今天的试验时间窗已过 1 个，两小时内关闭 0 个\n"
                                          u"未来 7 天须在休息或下班时间试压 1 个"))
        << "13 December is a Sunday: 14:00 to 18:00 has no working hour";
    EXPECT_TRUE(states.index(1, columnIndex(Column::DueDate))
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(u"试验时间窗已过（12月13日 11:00）"_s));
    EXPECT_EQ(stateOf(3), DueState::Today) << "without an hour, the row keeps its day";
    reportDueToday(desk);
    EXPECT_EQ(informer.shown.at(0).text, u"到期编号如下\r\nN\r\nN\r\nN\r\n"_s)
        << "今日到期 keeps to the due dates";
}

TEST_F(WindowedStateModelTest, TellsTheNextOpeningOrClosingAndTheViewsWhenOneHasCome) {
    addMolded(u"2026年12月10日16时0分", "3", u"12月13日");
    addMolded(u"2026年12月10日9时0分", "3", u"12月13日");
    const auto next = [&] { return states.nextWindowChange(states.now()); };
    EXPECT_EQ(next(), wallSeconds({2026, 12, 13, 11, 0, 1}));
    clock.now = {2026, 12, 13, 11, 0, 1};
    EXPECT_EQ(next(), wallSeconds({2026, 12, 13, 14, 0, 0}));
    clock.now = {2026, 12, 13, 18, 0, 1};
    EXPECT_EQ(next(), std::nullopt);

    QSignalSpy changed(&states, &QAbstractItemModel::dataChanged);
    states.windowsMoved();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex(), states.index(1, columnIndex(Column::DueDate)));
}

TEST_F(WindowedStateModelTest, AWindowWithoutWorkingHoursIsFlaggedUntilTheCalendarGivesItSome) {
    addMolded(u"2026年12月12日9时0分", "7", u"12月19日"); // Sat 12月19日 3:00 to 15:00
    addMolded(u"2026年12月11日9时0分", "7", u"12月18日"); // Fri 12月18日 3:00 to 15:00
    const QModelIndex saturday = states.index(0, columnIndex(Column::DueDate));
    const QModelIndex friday = states.index(1, columnIndex(Column::DueDate));
    EXPECT_TRUE(saturday.data(DueStateModel::RestDayAheadRole).toBool());
    EXPECT_FALSE(friday.data(DueStateModel::RestDayAheadRole).toBool());
    EXPECT_TRUE(saturday.data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(u"\n时间窗全在休息或下班时间：须安排休息日试压"_s));
    EXPECT_TRUE(friday.data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(u"\n可在 12月18日 星期五 8:00 至 15:00 试压"_s));
    EXPECT_EQ(counts().restDaysAhead, 1);

    QSignalSpy changed(&states, &QAbstractItemModel::dataChanged);
    LabCalendar madeUp;
    madeUp.marked.insert(QDate(2026, 12, 19), LabCalendar::DayKind::Work);
    states.setLabCalendar(madeUp);
    ASSERT_EQ(changed.size(), 1) << "the views hear that every state may have changed";
    EXPECT_EQ(changed[0][1].toModelIndex(), friday);
    EXPECT_FALSE(saturday.data(DueStateModel::RestDayAheadRole).toBool());
    EXPECT_TRUE(saturday.data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(u"\n可在 12月19日 星期六 8:00 至 15:00 试压"_s));
    EXPECT_EQ(counts().restDaysAhead, 0);
}

// (row, calendar, now) -> whether the row is flagged as needing a test on a rest day or after
// hours.
struct FlagCase {
    const char* name;
    const char16_t* molding;
    const char* age;
    const char16_t* due;
    LabCalendar calendar;
    DateTime now;
    bool flagged;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.name;
}

LabCalendar withDays(QDate first, int days, LabCalendar::DayKind kind) {
    LabCalendar calendar;
    for (int day = 0; day < days; ++day)
        calendar.marked.insert(first.addDays(day), kind);
    return calendar;
}

class RestDayFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(RestDayFlag, FromSevenDaysAheadUntilTheWindowCloses) {
    useLabTimeZone();
    const FlagCase& c = GetParam();
    RecordTable table;
    table.appendRows({{"1", "1", "A", gbk(c.molding), c.age, gbk(c.due)}});
    const FixedClock clock{c.now};
    DueStateModel states(table, clock);
    states.setLabCalendar(c.calendar);
    EXPECT_EQ(states.index(0, columnIndex(Column::DueDate))
                  .data(DueStateModel::RestDayAheadRole)
                  .toBool(),
              c.flagged);
    EXPECT_EQ(states.counts(states.now()).restDaysAhead, c.flagged ? 1 : 0);
}

// 12月19日 2026 is a Saturday; 10月1日 2026 a Thursday in the National Day week.
constexpr const char16_t* kSaturdayMolding = u"2026年12月12日9时0分"; // Sat 12-19 3:00 to 15:00
const LabCalendar kWeekends;
INSTANTIATE_TEST_SUITE_P(
    Windows, RestDayFlag,
    testing::Values(FlagCase{"sevenDaysAhead",
                             kSaturdayMolding,
                             "7",
                             u"12月19日",
                             kWeekends,
                             {2026, 12, 12, 0, 0, 0},
                             true},
                    FlagCase{"eightDaysAhead",
                             kSaturdayMolding,
                             "7",
                             u"12月19日",
                             kWeekends,
                             {2026, 12, 11, 23, 59, 59},
                             false},
                    FlagCase{"openOnTheSaturday",
                             kSaturdayMolding,
                             "7",
                             u"12月19日",
                             kWeekends,
                             {2026, 12, 19, 15, 0, 0},
                             true},
                    FlagCase{"closed",
                             kSaturdayMolding,
                             "7",
                             u"12月19日",
                             kWeekends,
                             {2026, 12, 19, 15, 0, 1},
                             false},
                    FlagCase{"makeUpSaturday",
                             kSaturdayMolding,
                             "7",
                             u"12月19日",
                             withDays(QDate(2026, 12, 19), 1, LabCalendar::DayKind::Work),
                             {2026, 12, 14, 9, 0, 0},
                             false},
                    FlagCase{"wholeInTheNight",
                             u"2026年12月16日3时0分",
                             "1",
                             u"12月17日",
                             kWeekends,
                             {2026, 12, 14, 9, 0, 0},
                             true},
                    FlagCase{"acrossAWeekendWithAFridayAfternoon",
                             u"2026年11月21日9时0分",
                             "28",
                             u"12月19日",
                             kWeekends,
                             {2026, 12, 14, 9, 0, 0},
                             false},
                    FlagCase{"aWeekdayOfAHolidayWeek",
                             u"2026年9月24日9时0分",
                             "7",
                             u"10月1日",
                             withDays(QDate(2026, 10, 1), 7, LabCalendar::DayKind::Rest),
                             {2026, 9, 25, 9, 0, 0},
                             true},
                    FlagCase{"theSameWeekdayWithoutTheHoliday",
                             u"2026年9月24日9时0分",
                             "7",
                             u"10月1日",
                             kWeekends,
                             {2026, 9, 25, 9, 0, 0},
                             false},
                    FlagCase{"withoutAnHour",
                             u"2026年12月12日",
                             "7",
                             u"12月19日",
                             kWeekends,
                             {2026, 12, 14, 9, 0, 0},
                             false}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

} // namespace
