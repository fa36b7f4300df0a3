#include "window_fixture.h"

#include "lab_time_zone.h"
#include "ui/due_state_look.h"

#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <set>

using namespace Qt::StringLiterals;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCream(252, 252, 235);

double luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The distinct colours painted inside a rectangle of the list.
std::set<QRgb> coloursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

bool holds(const std::set<QRgb>& colours, const QColor& colour) {
    return colours.count(colour.rgb() & 0xFFFFFF) > 0;
}

class DueStatesTest : public WindowTest {
protected:
    // One row in each state on 2 March 2026, the clock's day. Molded without an hour, so that
    // the states follow the due dates and midnight alone.
    void writeOneRowInEachState() const {
        writeFile("lq.vx", gbk(u"1---2---柱---2026年2月1日---26---2月27日\r\n"
                               u"2---3---梁---2026年2月2日---28---3月2日\r\n"
                               u"3---1---板---2026年2月4日---28---3月4日\r\n"
                               u"4---2---柱---2026年3月2日---28---3月30日\r\n"
                               u"5---3---梁---2025年5月1日---100---7月85日\r\n"));
    }

    QModelIndex dueCell(int row) const {
        return list()->model()->index(row, columnIndex(Column::DueDate));
    }

    QString tipAt(QWidget* widget, QPoint at) const {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        return QToolTip::text();
    }

    QString cellTip(int row) const {
        return tipAt(list()->viewport(), list()->visualRect(dueCell(row)).center());
    }

    QString countsTip() const {
        QPushButton* dueToday = button("dueTodayButton");
        return tipAt(dueToday, dueToday->rect().center());
    }

    QImage shownList() const { return list()->viewport()->grab().toImage(); }
};

TEST_F(DueStatesTest, StateColoursStayReadableOnBothStripes) {
    for (const DueState state :
         {DueState::Overdue, DueState::Today, DueState::Soon, DueState::NeverFound}) {
        const QColor colour = dueStateLook(state).colour;
        EXPECT_GE(contrast(colour, kWhite), 4.5) << colour.name().toStdString();
        EXPECT_GE(contrast(colour, kCream), 4.5) << colour.name().toStdString();
    }
    const QColor restDay = dueStateLook(DueState::Later, true).colour;
    EXPECT_GE(contrast(restDay, kWhite), 4.5) << restDay.name().toStdString();
    EXPECT_GE(contrast(restDay, kCream), 4.5) << restDay.name().toStdString();
}

TEST_F(DueStatesTest, ARowToBeTestedOnARestDayHasALookOfItsOwnByTheCalendarReadAtStart) {
    useLabTimeZone();
    // On Monday 2 March: windows on Saturday 3月7日 and Sunday 3月8日, 3:00 to 15:00, the
    // Sunday a make-up working day in the lab's calendar.
    writeFile("lq.vx", gbk(u"1---2---柱---2026年2月28日9时0分---7---3月7日\r\n"
                           u"2---2---梁---2026年3月1日9时0分---7---3月8日\r\n"));
    writeFile("休息日.txt", gbk(u"每周休息：星期六 星期日\r\n上班时间：8:00-18:00\r\n"
                                u"2026年3月8日 上班\r\n"));
    openShown();
    EXPECT_TRUE(dueCell(0).data(DueStateModel::RestDayAheadRole).toBool());
    EXPECT_FALSE(dueCell(1).data(DueStateModel::RestDayAheadRole).toBool());
    const DueStateLook look = dueStateLook(DueState::Later, true);
    std::set<DueMark> marks{look.mark};
    for (const DueState state : {DueState::Overdue, DueState::Today, DueState::Soon,
                                 DueState::Later, DueState::NeverFound})
        marks.insert(dueStateLook(state).mark);
    EXPECT_EQ(marks.size(), 6u) << "the mark alone tells the flag from every state";
    EXPECT_EQ(shownCell(*list(), dueCell(0)).palette.color(QPalette::Text), look.colour);
    EXPECT_TRUE(holds(coloursIn(shownList(), list()->visualRect(dueCell(0))), look.colour))
        << "the mark is drawn in the flag's colour";
    EXPECT_FALSE(holds(coloursIn(shownList(), list()->visualRect(dueCell(1))), look.colour));
    EXPECT_TRUE(cellTip(0).endsWith(u"\n时间窗全在休息或下班时间：须安排休息日试压"_s));
    EXPECT_TRUE(cellTip(1).endsWith(u"\n可在 3月8日 星期日 8:00 至 15:00 试压"_s));
    EXPECT_TRUE(countsTip().endsWith(u"\n未来 7 天须在休息或下班时间试压 1 个"_s));
}

TEST_F(DueStatesTest, EachStateHasItsOwnLookAndLaterLooksAsEveryOtherCell) {
    writeOneRowInEachState();
    openShown();
    using Mark = DueMark;
    std::set<std::tuple<QRgb, bool, Mark>> looks;
    std::set<Mark> marks;
    const QString dates[] = {u"2月27日"_s, u"3月2日"_s, u"3月4日"_s, u"3月30日"_s, u"7月85日"_s};
    const DueState states[] = {DueState::Overdue, DueState::Today, DueState::Soon, DueState::Later,
                               DueState::NeverFound};
    for (int row = 0; row < 5; ++row) {
        const QStyleOptionViewItem option = shownCell(*list(), dueCell(row));
        EXPECT_EQ(option.text, dates[row]) << "the date stays as it is";
        EXPECT_EQ(dueCell(row).data(DueStateModel::DueStateRole).toInt(),
                  static_cast<int>(states[row]));
        const DueStateLook look = dueStateLook(states[row]);
        EXPECT_EQ(option.palette.color(QPalette::Text), look.colour) << row;
        EXPECT_EQ(option.font.bold(), look.bold) << row;
        looks.insert({look.colour.rgb(), look.bold, look.mark});
        marks.insert(look.mark);
    }
    EXPECT_EQ(looks.size(), 5u) << "five states, five looks";
    EXPECT_EQ(marks.size(), 5u) << "the marks alone tell every state apart";
    EXPECT_TRUE(dueStateLook(DueState::Overdue).bold);
    EXPECT_TRUE(dueStateLook(DueState::Today).bold);
    const DueStateLook later = dueStateLook(DueState::Later);
    EXPECT_EQ(std::tuple(later.colour, later.bold, later.mark),
              std::tuple(QColor(Qt::black), false, Mark::None))
        << "a later date looks as any other cell";

    // Painted: each mark and date in its state's colour, a later date and the other cells
    // black, with no state's colour anywhere else.
    const QImage shown = shownList();
    for (int row = 0; row < 5; ++row) {
        const QRect cell = list()->visualRect(dueCell(row));
        const std::set<QRgb> painted = coloursIn(shown, cell);
        const std::set<QRgb> markStrip =
            coloursIn(shown, QRect(cell.left(), cell.top(), 4 + cell.height() / 2, cell.height()));
        for (const DueState state : states) {
            const QColor colour = dueStateLook(state).colour;
            if (state == states[row]) {
                EXPECT_TRUE(holds(painted, colour)) << row;
                EXPECT_EQ(holds(markStrip, colour), state != DueState::Later) << row;
            } else if (state != DueState::Later) {
                EXPECT_FALSE(holds(painted, colour)) << row;
            }
        }
        const QModelIndex location = list()->model()->index(row, columnIndex(Column::Location));
        EXPECT_TRUE(holds(coloursIn(shown, list()->visualRect(location)), Qt::black)) << row;
        EXPECT_EQ(list()->itemDelegateForIndex(location), list()->itemDelegate());
    }
}

TEST_F(DueStatesTest, TodayIsWhat今日到期Lists) {
    writeOneRowInEachState();
    openShown();
    QTest::mouseClick(button("dueTodayButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen[0].text, u"到期编号如下\n2\n"_s);
    EXPECT_EQ(cellTip(1), u"今天到期\n成型日期未写时间，无法算出试验时间窗"_s);
}

TEST_F(DueStatesTest, TooltipsSayTheStateAndTheCounts) {
    writeOneRowInEachState();
    openShown();
    EXPECT_EQ(cellTip(0), u"已逾期 3 天（2026年2月27日）\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(cellTip(1), u"今天到期\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(cellTip(2), u"2 天后到期（3月4日 星期三）\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(cellTip(3), u"28 天后到期（3月30日 星期一）\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(cellTip(4), u"今日到期无法找到这个日期\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(countsTip(), u"今天到期 1 个，已逾期 1 个，三天内到期 1 个\n今天的试验时间窗已过 0 "
                           u"个，两小时内关闭 0 个\n"
                           u"未来 7 天须在休息或下班时间试压 0 个"_s);
}

TEST_F(DueStatesTest, AtMidnightTheListAndTheCountsMoveOnWithoutInput) {
    writeOneRowInEachState();
    clock.now = {2026, 3, 2, 23, 59, 59};
    openShown();
    EXPECT_EQ(countsTip(), u"今天到期 1 个，已逾期 1 个，三天内到期 1 个\n今天的试验时间窗已过 0 "
                           u"个，两小时内关闭 0 个\n"
                           u"未来 7 天须在休息或下班时间试压 0 个"_s);
    int paints = 0;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& count) : count(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    list()->viewport()->installEventFilter(&counter);

    clock.now = {2026, 3, 3, 0, 0, 0};
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 4000))
        << "the list is painted again at midnight";
    const QImage shown = shownList();
    EXPECT_TRUE(holds(coloursIn(shown, list()->visualRect(dueCell(1))),
                      dueStateLook(DueState::Overdue).colour));
    EXPECT_EQ(cellTip(1), u"已逾期 1 天（2026年3月2日）\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(cellTip(2), u"1 天后到期（3月4日 星期三）\n成型日期未写时间，无法算出试验时间窗"_s);
    EXPECT_EQ(countsTip(), u"今天到期 0 个，已逾期 2 个，三天内到期 1 个\n今天的试验时间窗已过 0 "
                           u"个，两小时内关闭 0 个\n"
                           u"未来 7 天须在休息或下班时间试压 0 个"_s);
    list()->viewport()->removeEventFilter(&counter);
}

TEST_F(DueStatesTest, WhenAWindowClosesTheListShowsTheRowOverdueWithoutInput) {
    useLabTimeZone();
    // 3 days from 2月27日 11:00: the test counts from 9:00 to 13:00 on 3月2日.
    writeFile("lq.vx", gbk(u"1---2---柱---2026年2月27日11时0分---3---3月2日\r\n"));
    clock.now = {2026, 3, 2, 12, 59, 58};
    openShown();
    ASSERT_EQ(dueCell(0).data(DueStateModel::DueStateRole).toInt(),
              static_cast<int>(DueState::Today));
    EXPECT_EQ(cellTip(0), u"今天到期\n试验时间窗：3月2日 09:00 至 13:00\n"
                          u"正在试验时间窗内（13:00 关闭）\n按成型时间 2月27日 11:00 计\n"
                          u"可在 3月2日 星期一 9:00 至 13:00 试压"_s);
    EXPECT_EQ(countsTip(), u"今天到期 1 个，已逾期 0 个，三天内到期 0 个\n"
                           u"今天的试验时间窗已过 0 个，两小时内关闭 1 个\n"
                           u"未来 7 天须在休息或下班时间试压 0 个"_s);

    clock.now = {2026, 3, 2, 13, 0, 1};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return holds(coloursIn(shownList(), list()->visualRect(dueCell(0))),
                         dueStateLook(DueState::Overdue).colour);
        },
        5000))
        << "drawn overdue once the window has closed";
    EXPECT_TRUE(cellTip(0).contains(u"试验时间窗已过（3月2日 13:00）"_s));
    EXPECT_EQ(countsTip(), u"今天到期 0 个，已逾期 1 个，三天内到期 0 个\n"
                           u"今天的试验时间窗已过 1 个，两小时内关闭 0 个\n"
                           u"未来 7 天须在休息或下班时间试压 0 个"_s);
}

} // namespace
