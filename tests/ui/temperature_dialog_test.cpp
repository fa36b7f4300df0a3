#include "window_fixture.h"

#include "records/record_store.h"
#include "ui/temperature_dialog.h"

#include <QAction>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// The register of the window tests' clock (2 March 2026) with a same-condition group molded on
// 5 February, 600℃·d, and the record at 25 ℃ from then to 28 February, 1 March not yet typed:
// 24 days at 25 ℃ reach 600 on 28 February, but 26 February is missing.
class TemperatureDialogTest : public WindowTest {
protected:
    void SetUp() override {
        writeFile("lq.vx", gbk(u"1---1---板---2026年2月5日9时0分---600℃·d---约3月1日\r\n"
                               u"2---1---柱---2026年2月20日9时0分---28---3月20日\r\n"));
        QByteArray record;
        for (int day = 5; day <= 28; ++day) {
            if (day != 26)
                record += gbk(u"2026年2月%1日 25.0\r\n"_s.arg(day));
        }
        writeFile(u"日平均温度.txt"_s, record);
    }

    // Opens the dialog from the window's menu item and runs onOpen while it is open.
    void openDialog() {
        if (!window)
            openShown();
        QAction* item = nullptr;
        for (QAction* action : window->actions()) {
            if (action->text() == u"日平均温度…"_s)
                item = action;
        }
        EXPECT_NE(item, nullptr) << "in the list's menu";
        QTimer::singleShot(0, [this] {
            dialog = window->findChild<TemperatureDialog*>();
            if (dialog)
                onOpen();
            if (dialog)
                dialog->reject();
        });
        item->trigger();
    }

    QTableView* days() const { return dialog->findChild<QTableView*>(u"temperatureDays"_s); }
    QString shown(int row, int column) const {
        return days()->model()->index(row, column).data().toString();
    }
    int rowOf(int dayOfFebruaryOrMarch, bool march = false) const {
        return march ? 23 + dayOfFebruaryOrMarch : dayOfFebruaryOrMarch - 5;
    }

    // Types the text into the cell through the view's own editor, as a user does.
    void typeInto(int row, int column, const QString& text) {
        const QModelIndex index = days()->model()->index(row, column);
        days()->setCurrentIndex(index);
        days()->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(days()->indexWidget(index));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits Enter's text through a queued call.
        QCoreApplication::processEvents();
    }

    std::function<void()> onOpen;
    TemperatureDialog* dialog = nullptr;
};

TEST_F(TemperatureDialogTest, ListsTheDaysFromTheEarliestMoldingShowingTheMissingOne) {
    int rows = 0;
    onOpen = [&] {
        rows = days()->model()->rowCount();
        EXPECT_EQ(shown(0, 0), u"2026年2月5日"_s);
        EXPECT_EQ(shown(rows - 1, 0), u"2026年3月2日"_s) << "through today";
        EXPECT_EQ(shown(rowOf(25), TemperatureDaysModel::MeanColumn), u"25.0"_s);
        EXPECT_EQ(shown(rowOf(26), TemperatureDaysModel::MeanColumn), u"缺测"_s);
        EXPECT_EQ(shown(rowOf(1, true), TemperatureDaysModel::MeanColumn), u"缺测"_s);
        EXPECT_EQ(shown(rows - 1, TemperatureDaysModel::MeanColumn), QString()) << "today";
        EXPECT_EQ(shown(rowOf(25), TemperatureDaysModel::SumColumn), u"525.0"_s);
    };
    openDialog();
    EXPECT_EQ(rows, 26);
}

TEST_F(TemperatureDialogTest, TypingTheMissingDayWritesItAndTheDueDateItCompletes) {
    QByteArray afterMean;
    onOpen = [&] {
        typeInto(rowOf(26), TemperatureDaysModel::MeanColumn, u"24.5"_s);
        afterMean = readFile("lq.vx");
        EXPECT_EQ(shown(rowOf(28), TemperatureDaysModel::SumColumn), u"599.5"_s);
        // Its four readings instead: 25.0 on average. Three alone write nothing.
        for (int at = 0; at < 3; ++at)
            typeInto(rowOf(26), TemperatureDaysModel::FirstReadingColumn + at,
                     QString::number(20 + 5 * at));
        EXPECT_EQ(shown(rowOf(26), TemperatureDaysModel::MeanColumn), u"24.5"_s);
        typeInto(rowOf(26), TemperatureDaysModel::FirstReadingColumn + 3, u"25"_s);
        EXPECT_EQ(shown(rowOf(26), TemperatureDaysModel::MeanColumn), u"25.0"_s);
        EXPECT_EQ(shown(rowOf(28), TemperatureDaysModel::SumColumn), u"600.0"_s);
    };
    openDialog();
    EXPECT_EQ(afterMean, gbk(u"1---1---板---2026年2月5日9时0分---600℃·d---约3月1日\r\n"
                             u"2---1---柱---2026年2月20日9时0分---28---3月20日\r\n"))
        << "599.5 does not reach the total: nothing rewritten";
    EXPECT_EQ(readFile("lq.vx"), gbk(u"1---1---板---2026年2月5日9时0分---600℃·d---2月28日\r\n"
                                     u"2---1---柱---2026年2月20日9时0分---28---3月20日\r\n"));
    EXPECT_TRUE(readFile(u"日平均温度.txt"_s)
                    .contains(gbk(u"2026年2月25日 25.0\r\n"
                                  u"2026年2月26日 25.0 2时20.0 8时25.0 14时30.0 20时25.0\r\n"
                                  u"2026年2月27日 25.0\r\n")));
    EXPECT_TRUE(boxes.seen.isEmpty());
}

// The estimate 约3月1日 has passed, but 26 February is missing: the list tells which day, draws
// the row as waiting, not overdue, and once the day is typed shows the day the total was reached.
TEST_F(TemperatureDialogTest, TheDueDateTipTellsTheMissingDayUntilItIsTyped) {
    openShown();
    const QModelIndex due = list()->model()->index(0, columnIndex(Column::DueDate));
    const auto tip = [&] {
        const QPoint at = list()->visualRect(due).center();
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tip(), u"缺 2月26日 的日平均温度，累计停在前一天。"
                     u"已累计 525.0℃·d，还差 75.0℃·d，约 0 天"_s);
    EXPECT_EQ(static_cast<DueState>(due.data(DueStateModel::DueStateRole).toInt()),
              DueState::Later);
    EXPECT_EQ(due.data(Qt::ForegroundRole).value<QColor>(), QColor(96, 96, 96));
    EXPECT_TRUE(due.data(Qt::FontRole).value<QFont>().italic());

    onOpen = [&] { typeInto(rowOf(26), TemperatureDaysModel::MeanColumn, u"25"_s); };
    openDialog();
    EXPECT_EQ(tip(), u"已逾期 2 天（2026年2月28日）\n"
                     u"已累计 600.0℃·d，2月28日 达到 600.0℃·d（第 24 天）"_s);
    EXPECT_EQ(static_cast<DueState>(due.data(DueStateModel::DueStateRole).toInt()),
              DueState::Overdue);
}

TEST_F(TemperatureDialogTest, TheStartTellsOnceOfALineItCannotReadAndKeepsIt) {
    const QByteArray edited = readFile(u"日平均温度.txt"_s) + gbk(u"2026年3月1日 暖\r\n");
    writeFile(u"日平均温度.txt"_s, edited);
    openShown();
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(boxes.seen[0].text.contains(u"有 1 行无法读取（第 24 行）"_s))
        << boxes.seen[0].text.toStdString();
    onOpen = [&] { typeInto(rowOf(26), TemperatureDaysModel::MeanColumn, u"25"_s); };
    openDialog();
    EXPECT_TRUE(readFile(u"日平均温度.txt"_s).endsWith(gbk(u"2026年3月1日 暖\r\n")));
    EXPECT_EQ(boxes.seen.size(), 1) << "told once";
}

TEST_F(TemperatureDialogTest, TheAgeFieldCountsByTheRecord) {
    openShown();
    window->setFieldText(Column::MoldingDate, gbk(u"2026年2月20日9时0分"));
    window->setFieldText(Column::Age, gbk(u"600℃·d"));
    // The sum stops before the missing 26 February: 150 after six days, 450 to go at 25 ℃.
    EXPECT_EQ(window->fieldText(Column::DueDate), gbk(u"约3月15日"));
}

} // namespace
