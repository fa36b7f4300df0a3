#include "window_fixture.h"

#include "records/lab_calendar_first_start.h"
#include "ui/lab_calendar_dialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

using Kind = LabCalendar::DayKind;

const QByteArray kExample = gbk(u"每周休息：星期六 星期日\r\n"
                                u"上班时间：8:00-18:00\r\n"
                                u"2026年10月1日 休息\r\n"
                                u"2026年10月10日 上班\r\n");

LabCalendar exampleCalendar() {
    LabCalendar calendar;
    calendar.marked = {{{2026, 10, 1}, Kind::Rest}, {{2026, 10, 10}, Kind::Work}};
    return calendar;
}

// The cell of one look as the dialog draws it, reduced to black and white: what is left when
// colour is not seen.
QImage cellWithoutColour(CalendarDayLook look) {
    QImage image(48, 32, QImage::Format_RGB32);
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    QPainter painter(&image);
    paintCalendarDay(painter, image.rect(), {2026, 10, 14}, look, palette, false, false);
    painter.end();
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

TEST(LabCalendarLooks, EveryKindOfDayIsToldApartWithoutColour) {
    const LabCalendar calendar = exampleCalendar();
    EXPECT_EQ(calendarDayLook(calendar, {2026, 10, 9}), CalendarDayLook::Working);
    EXPECT_EQ(calendarDayLook(calendar, {2026, 10, 11}), CalendarDayLook::Rest);
    EXPECT_EQ(calendarDayLook(calendar, {2026, 10, 1}), CalendarDayLook::MarkedRest);
    EXPECT_EQ(calendarDayLook(calendar, {2026, 10, 10}), CalendarDayLook::MarkedWork);

    const CalendarDayLook looks[] = {CalendarDayLook::Working, CalendarDayLook::Rest,
                                     CalendarDayLook::MarkedRest, CalendarDayLook::MarkedWork};
    for (const CalendarDayLook one : looks) {
        for (const CalendarDayLook other : looks) {
            if (one != other) {
                EXPECT_NE(cellWithoutColour(one), cellWithoutColour(other))
                    << int(one) << " and " << int(other);
            }
        }
    }
}

// The dialog on the example calendar, shown on a December 2026 month.
class LabCalendarDialogTest : public testing::Test {
protected:
    void SetUp() override {
        dialog =
            std::make_unique<LabCalendarDialog>(exampleCalendar(), QDate(2026, 12, 13), nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    LabCalendarView* view() const { return dialog->findChild<LabCalendarView*>(); }
    QAbstractItemView* month() const { return view()->findChild<QAbstractItemView*>(); }

    // Clicks the date's cell, as a user does.
    void click(const QDate& date) const {
        view()->setSelectedDate(date);
        const QRect cell = month()->visualRect(month()->currentIndex());
        QTest::mouseClick(month()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void pressSpaceOn(const QDate& date) const {
        view()->setSelectedDate(date);
        month()->setFocus();
        QTest::keyClick(month(), Qt::Key_Space);
    }

    std::unique_ptr<LabCalendarDialog> dialog;
};

TEST_F(LabCalendarDialogTest, AClickOrTheSpaceBarTurnsADateBetweenRestAndWork) {
    EXPECT_EQ(view()->selectedDate(), QDate(2026, 12, 13)) << "opens on the given day";
    const QDate friday(2026, 12, 18);
    const QDate saturday(2026, 12, 19);
    click(friday);
    EXPECT_EQ(dialog->chosen().marked.value(friday, Kind::Work), Kind::Rest);
    EXPECT_EQ(view()->selectedDate(), friday);
    click(friday);
    EXPECT_FALSE(dialog->chosen().marked.contains(friday)) << "back to its weekday's rule";

    pressSpaceOn(saturday);
    EXPECT_EQ(dialog->chosen().marked.value(saturday, Kind::Rest), Kind::Work);
    pressSpaceOn(saturday);
    EXPECT_FALSE(dialog->chosen().marked.contains(saturday));

    click({2026, 10, 1});
    EXPECT_FALSE(dialog->chosen().marked.contains({2026, 10, 1})) << "a Thursday, worked again";
    EXPECT_TRUE(dialog->chosen().isWorkingDay({2026, 10, 1}));
}

TEST_F(LabCalendarDialogTest, TheWeekdaysAndTheHoursAreSetBeside) {
    auto* saturday = dialog->findChild<QCheckBox*>(u"restWeekday6"_s);
    ASSERT_NE(saturday, nullptr);
    EXPECT_TRUE(saturday->isChecked());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(u"restWeekday5"_s)->isChecked());
    saturday->click();
    EXPECT_FALSE(dialog->chosen().isRestWeekday(Qt::Saturday));
    EXPECT_TRUE(dialog->chosen().isWorkingDay({2026, 12, 19}));

    auto* opens = dialog->findChild<QTimeEdit*>(u"opensEdit"_s);
    auto* closes = dialog->findChild<QTimeEdit*>(u"closesEdit"_s);
    auto* ok = dialog->findChild<QPushButton*>(u"okButton"_s);
    EXPECT_EQ(opens->time(), QTime(8, 0));
    closes->setTime(QTime(17, 30));
    EXPECT_EQ(dialog->chosen().closes, QTime(17, 30));
    opens->setTime(QTime(18, 0));
    EXPECT_FALSE(ok->isEnabled()) << "the lab must open before it closes";
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"hoursNote"_s)->isVisible());
    opens->setTime(QTime(7, 45));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog->chosen().opens, QTime(7, 45));
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"holidayNote"_s)->text().contains(u"以后各年"_s));
}

// The dialog from the list's menu, on the window's own calendar file.
class LabCalendarWindowTest : public WindowTest {
protected:
    QString calendarName() const { return u"休息日.txt"_s; }

    // Runs 休息日与上班时间… with the dialog answered as given.
    void runDialog(const std::function<void(LabCalendarDialog&)>& answer) {
        QAction* item = nullptr;
        for (QAction* action : window->actions())
            if (action->text() == u"休息日与上班时间…"_s)
                item = action;
        ASSERT_NE(item, nullptr);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<LabCalendarDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
            answered = true;
            if (dialog->isVisible())
                dialog->reject();
        });
        item->trigger();
        EXPECT_TRUE(answered);
    }

    static void toggleBySpace(LabCalendarDialog& dialog, const QDate& date) {
        auto* view = dialog.findChild<LabCalendarView*>();
        view->setSelectedDate(date);
        QTest::keyClick(view->findChild<QAbstractItemView*>(), Qt::Key_Space);
    }
};

TEST_F(LabCalendarWindowTest, OkWritesTheFileAndTheWindowReadsItAgain) {
    writeFile(calendarName(), kExample);
    openShown();
    QSignalSpy changed(window.get(), &MainWindow::labCalendarChanged);
    runDialog([](LabCalendarDialog& dialog) {
        EXPECT_EQ(dialog.findChild<LabCalendarView*>()->selectedDate(), QDate(2026, 3, 2))
            << "the window's clock gives today";
        toggleBySpace(dialog, {2026, 12, 18});
        dialog.findChild<QPushButton*>(u"okButton"_s)->click();
    });
    EXPECT_EQ(readFile(calendarName()), kExample + gbk(u"2026年12月18日 休息\r\n"));
    EXPECT_EQ(changed.count(), 1);
    // Enter in the month is 确定 too.
    runDialog([](LabCalendarDialog& dialog) {
        toggleBySpace(dialog, {2026, 10, 3});
        QTest::keyClick(dialog.findChild<LabCalendarView*>()->findChild<QAbstractItemView*>(),
                        Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(readFile(calendarName()),
              gbk(u"每周休息：星期六 星期日\r\n上班时间：8:00-18:00\r\n2026年10月1日 休息\r\n"
                  u"2026年10月3日 上班\r\n2026年10月10日 上班\r\n2026年12月18日 休息\r\n"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(window->labCalendar().isWorkingDay({2026, 12, 18}));
    EXPECT_TRUE(boxes.seen.isEmpty());
}

TEST_F(LabCalendarWindowTest, CancelAndEscChangeNothing) {
    writeFile(calendarName(), kExample);
    openShown();
    QSignalSpy changed(window.get(), &MainWindow::labCalendarChanged);
    runDialog([](LabCalendarDialog& dialog) {
        toggleBySpace(dialog, {2026, 12, 18});
        dialog.findChild<QCheckBox*>(u"restWeekday6"_s)->click();
        dialog.findChild<QPushButton*>(u"cancelButton"_s)->click();
    });
    runDialog([](LabCalendarDialog& dialog) {
        toggleBySpace(dialog, {2026, 12, 18});
        QTest::keyClick(dialog.findChild<LabCalendarView*>()->findChild<QAbstractItemView*>(),
                        Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    EXPECT_EQ(readFile(calendarName()), kExample);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(window->labCalendar().isWorkingDay({2026, 12, 18}));
    EXPECT_TRUE(window->labCalendar().isRestWeekday(Qt::Saturday));
}

TEST_F(LabCalendarWindowTest, TheStartTellsTheUnreadableLinesOnceAndKeepsThem) {
    const QByteArray text = kExample + gbk(u"十月一日放假\r\n") + gbk(u"上班时间：早八点\r\n");
    writeFile(calendarName(), text);
    openShown();
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen[0].title, u"提示"_s);
    EXPECT_TRUE(boxes.seen[0].text.contains(u"第 5、6 行"_s)) << boxes.seen[0].text.toStdString();
    EXPECT_TRUE(
        boxes.seen[0].text.contains(QDir::toNativeSeparators(dir.filePath(calendarName()))));
    EXPECT_FALSE(window->labCalendar().isWorkingDay({2026, 10, 1}));

    runDialog([](LabCalendarDialog& dialog) {
        toggleBySpace(dialog, {2026, 10, 1});
        dialog.findChild<QPushButton*>(u"okButton"_s)->click();
    });
    EXPECT_EQ(readFile(calendarName()),
              gbk(u"每周休息：星期六 星期日\r\n上班时间：8:00-18:00\r\n2026年10月10日 上班\r\n"
                  u"十月一日放假\r\n上班时间：早八点\r\n"));
    EXPECT_EQ(boxes.seen.size(), 1) << "told once, at start";
}

TEST_F(LabCalendarWindowTest, AFirstStartWritesTheCalendarQuietly) {
    openShown();
    EXPECT_EQ(readFile(calendarName()), firstStartLabCalendarText());
    EXPECT_FALSE(window->labCalendar().isWorkingDay({2026, 10, 1}));
    EXPECT_TRUE(window->labCalendar().isWorkingDay({2026, 10, 10}));
    EXPECT_TRUE(boxes.seen.isEmpty());
}

TEST_F(LabCalendarWindowTest, ACalendarThatCannotBeReadIsToldAndNeverWrittenOver) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(calendarName()));
    openShown();
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(boxes.seen[0].text.startsWith(u"无法读取休息日与上班时间"_s));
    EXPECT_EQ(window->labCalendar(), LabCalendar());
    runDialog([](LabCalendarDialog& dialog) {
        toggleBySpace(dialog, {2026, 12, 18});
        dialog.findChild<QPushButton*>(u"okButton"_s)->click();
    });
    ASSERT_EQ(boxes.seen.size(), 2);
    EXPECT_TRUE(boxes.seen[1].text.startsWith(u"无法保存休息日与上班时间"_s));
    EXPECT_TRUE(QFileInfo(dir.filePath(calendarName())).isDir());
}

} // namespace
