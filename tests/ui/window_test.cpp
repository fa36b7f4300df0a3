#include "window_fixture.h"

#include "dates/due_date.h"
#include "records/gbk_text.h"
#include "records/store_messages.h"
#include "ui/due_counts_tip.h"
#include "ui/record_delegate.h"
#include "ui/window_keys.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

MainWindow* windowUnderConstruction() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<MainWindow*>(widget))
            return window;
    }
    return nullptr;
}

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, CreationLoadsThenFillsTheMoldingDateThenLaysTheBackground) {
    // A store that cannot be read makes the load step tell the user, in the middle of it all.
    ASSERT_TRUE(QDir(dir.path()).mkdir("lq.vx"));
    QStringList duringLoad;
    boxes.whileOpen = [&] {
        MainWindow* built = windowUnderConstruction();
        ASSERT_NE(built, nullptr);
        auto* molding = built->findChild<QLineEdit*>("moldingDateField");
        duringLoad << (built->isVisible() ? "visible" : "hidden")
                   << "number " + built->findChild<QLineEdit*>("numberField")->text()
                   << "molding " + molding->text()
                   << (QFileInfo::exists(dir.filePath("1.bmp")) ? "picture" : "no picture");
    };
    open();
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(duringLoad, (QStringList{"hidden", "number 1", "molding ", "no picture"}));
    EXPECT_EQ(field("moldingDateField")->text(), u"2026年3月2日10时30分"_s);
    EXPECT_EQ(readFile("1.bmp").size(), 4918);
    EXPECT_TRUE(field("dueDateField")->text().isEmpty()) << "the age handler has not run";
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, StartShowsTheStoredRowsAndProposesTheNextNumber) {
    writeThreeRows();
    open();
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(field("numberField")->text(), "4");
    EXPECT_TRUE(boxes.seen.isEmpty());
}

TEST_F(MainWindowTest, TheFixedClientAreaHoldsEveryControl) {
    open();
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user cannot resize it";
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 18) << "list, six fields, seven labels, picker, two buttons, box";
    for (const QWidget* control : controls)
        EXPECT_TRUE(window->rect().contains(control->geometry()))
            << control->metaObject()->className() << " " << control->objectName().toStdString();
}

TEST_F(MainWindowTest, QtTellsTheProgramsOwnObjectsByTheirClass) {
    open();
    EXPECT_STREQ(window->metaObject()->className(), "MainWindow");
    EXPECT_EQ(window->findChild<RecordList*>(), list());
    EXPECT_NE(window->findChild<WindowKeys*>(), nullptr);
    EXPECT_NE(window->findChild<DueCountsTip*>(), nullptr);
    EXPECT_NE(qobject_cast<RecordDelegate*>(list()->itemDelegate()), nullptr);
    for (int column = 0; column < kColumnCount; ++column)
        EXPECT_EQ(list()->itemDelegateForColumn(column), nullptr)
            << "one delegate draws every column; the model gives the due states' looks";
}

TEST_F(MainWindowTest, TheArrowLabelIsBoldAndColoured) {
    open();
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    const auto arrow = std::find_if(labels.begin(), labels.end(),
                                    [](const QLabel* label) { return label->text() == "=>"; });
    ASSERT_NE(arrow, labels.end());
    EXPECT_TRUE((*arrow)->font().bold());
    EXPECT_EQ((*arrow)->font().pixelSize(), 12);
    EXPECT_EQ((*arrow)->palette().color(QPalette::WindowText), QColor(88, 48, 224));
}

TEST_F(MainWindowTest, TypingTheAgeRewritesTheDueDateAfterEveryKeystroke) {
    openShown();
    QSignalSpy dueDates(field("dueDateField"), &QLineEdit::textChanged);
    field("ageField")->setFocus();
    QTest::keyClicks(field("ageField"), "28");
    ASSERT_EQ(dueDates.count(), 2);
    EXPECT_EQ(dueDates[0][0].toString(), u"3月4日"_s);
    EXPECT_EQ(dueDates[1][0].toString(), u"3月30日"_s);
}

TEST_F(MainWindowTest, EachStepOfThePickerRewritesTheMoldingDate) {
    openShown();
    auto* picker = control<QDateTimeEdit>("datePicker");
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2026, 3, 2), QTime(10, 30)))
        << "the picker holds the moment of creation, time of day included";
    QSignalSpy moldingDates(field("moldingDateField"), &QLineEdit::textChanged);
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(moldingDates.count(), 3);
    EXPECT_EQ(field("moldingDateField")->text(), u"2026年3月5日10时30分"_s);
    EXPECT_EQ(picker->date(), QDate(2026, 3, 5));
}

TEST_F(MainWindowTest, ThePickerStepsTheMoldingHourAndTheFieldTakesIt) {
    openShown();
    auto* picker = control<QDateTimeEdit>("datePicker");
    EXPECT_EQ(picker->geometry(), QRect(248, 440, 167, 24)) << "the same place and size";
    EXPECT_EQ(picker->text(), u"2026年3月2日 10:30"_s);
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::HourSection);
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(field("moldingDateField")->text(), u"2026年3月2日8时30分"_s)
        << "the casting's hour, not the hour of picking";
    picker->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(field("moldingDateField")->text(), u"2026年3月2日8时31分"_s);
}

TEST_F(MainWindowTest, AMoldingDateNotReadIsToldAtTheDueDate) {
    openShown();
    field("ageField")->setFocus();
    QTest::keyClicks(field("ageField"), "28");
    EXPECT_TRUE(field("dueDateField")->toolTip().isEmpty());
    field("moldingDateField")->setFocus();
    field("moldingDateField")->selectAll();
    typeText(field("moldingDateField"), u"上周二"_s);
    EXPECT_EQ(field("dueDateField")->text(), u"3月30日"_s) << "counted from today, as ever";
    EXPECT_EQ(field("dueDateField")->toolTip(), u"成型日期未识别，按今天计算"_s);
    EXPECT_NE(field("dueDateField")->palette().color(QPalette::Text),
              field("ageField")->palette().color(QPalette::Text));

    field("moldingDateField")->selectAll();
    typeText(field("moldingDateField"), u"2026-2-1 9:00"_s);
    EXPECT_EQ(field("dueDateField")->text(), u"3月1日"_s);
    EXPECT_TRUE(field("dueDateField")->toolTip().isEmpty());
    EXPECT_EQ(field("dueDateField")->palette().color(QPalette::Text),
              field("ageField")->palette().color(QPalette::Text));
}

TEST_F(MainWindowTest, OnceAnAgeIsTypedTheDueDateFollowsEveryChangeOfTheMoldingDate) {
    openShown();
    auto* picker = control<QDateTimeEdit>("datePicker");
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(field("moldingDateField")->text(), u"2026年3月1日10时30分"_s);
    EXPECT_TRUE(field("dueDateField")->text().isEmpty()) << "no age yet";

    field("ageField")->setFocus();
    QTest::keyClicks(field("ageField"), "28");
    EXPECT_EQ(field("dueDateField")->text(), u"3月29日"_s);

    QSignalSpy dueDates(field("dueDateField"), &QLineEdit::textChanged);
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(picker, Qt::Key_Up);
    picker->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(picker, Qt::Key_Down);
    QStringList seen;
    for (const QList<QVariant>& change : dueDates)
        seen.append(change[0].toString());
    EXPECT_EQ(seen, (QStringList{u"3月30日"_s, u"3月31日"_s, u"4月1日"_s, u"2025年4月1日"_s}));

    field("moldingDateField")->setFocus();
    field("moldingDateField")->selectAll();
    typeText(field("moldingDateField"), u"2026年02月20日下午"_s);
    EXPECT_EQ(field("dueDateField")->text(), u"3月20日"_s);
}

TEST_F(MainWindowTest, ATextOutsideGbkIsRefusedAtEntryAndKeptInItsField) {
    openShown();
    for (const auto& [name, text] : {std::pair{"groupsField", "2"}, std::pair{"ageField", "7"}}) {
        field(name)->setFocus();
        QTest::keyClicks(field(name), text);
    }
    field("locationField")->setFocus();
    typeText(field("locationField"), u"柱ก"_s); // ก has no GBK code
    EXPECT_EQ(window->fieldText(Column::Location), "\xD6\xF9\xFF\xFF");
    QTest::mouseClick(button("enterButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen[0].text, storeProblemMessage(StoreProblem::OutsideGbk));
    EXPECT_EQ(list()->model()->rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(storeFile()));
    EXPECT_EQ(field("locationField")->text(), u"柱ก"_s);
    EXPECT_EQ(field("numberField")->text(), "1");
}

TEST_F(MainWindowTest, TheRegisterButtonsRunTheirOperations) {
    writeThreeRows();
    openShown();

    QTest::mouseClick(button("dueTodayButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.last().text, u"到期编号如下\n2\n"_s);

    QTest::mouseClick(button("deleteDueButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 2);
    EXPECT_EQ(boxes.seen.last().text, u"删除完毕。"_s);
    EXPECT_EQ(readFile("lq.vx"), gbk(u"1---2---柱---2026年2月1日---28---3月1日\r\n"
                                     u"3---1---板---2026年2月3日---28---3月3日\r\n"));

    list()->model()->setData(list()->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 3);
    EXPECT_EQ(boxes.seen.last().text, u"已经删除选中！"_s);
    EXPECT_EQ(readFile("lq.vx"), gbk(u"3---1---板---2026年2月3日---28---3月3日\r\n"));

    QTest::mouseClick(button("enterButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 4) << "an incomplete entry is refused";
    EXPECT_EQ(boxes.seen.last().text, u"信息不完全，无法录入。"_s);
    for (const SeenBox& box : boxes.seen)
        EXPECT_EQ(box.title, u"提示"_s);
}

TEST_F(MainWindowTest, AboutShowsTheSameBoxTwiceAndTouchesNothing) {
    writeThreeRows();
    const QByteArray stored = readFile("lq.vx");
    openShown();
    QTest::mouseClick(button("aboutButton"), Qt::LeftButton);
    QTest::mouseClick(button("aboutButton"), Qt::LeftButton);
    ASSERT_EQ(boxes.seen.size(), 2);
    EXPECT_EQ(boxes.seen[0].title, u"软件简介"_s);
    EXPECT_EQ(boxes.seen[0].text, boxes.seen[1].text);
    EXPECT_TRUE(boxes.seen[0].text.contains(u'\n')) << "the line break is shown as one";
    EXPECT_FALSE(boxes.seen[0].text.contains(u'\r'));
    EXPECT_EQ(readFile("lq.vx"), stored);
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(field("numberField")->text(), "4");
}

TEST_F(MainWindowTest, MessagesAreModalInformationBoxesWithOneOkAndPlainText) {
    open();
    window->showInfo(u"<b>第一行</b>\r\n第二行"_s, u"标题"_s);
    ASSERT_EQ(boxes.seen.size(), 1);
    const SeenBox& box = boxes.seen[0];
    EXPECT_EQ(box.title, u"标题"_s);
    EXPECT_EQ(box.text, u"<b>第一行</b>\n第二行"_s);
    EXPECT_EQ(box.format, Qt::PlainText) << "a specimen number is never markup";
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
}

// A question says yes only when 是 is clicked: Enter takes the default, 否.
TEST_F(MainWindowTest, QuestionsAreModalBoxesThatAnswerYesOnlyWhenYesIsClicked) {
    open();
    QStringList buttonTexts;
    bool clickYes = false;
    boxes.whileOpen = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            buttonTexts = {box->button(QMessageBox::Yes)->text(),
                           box->button(QMessageBox::No)->text()};
            if (clickYes)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
    };
    EXPECT_FALSE(window->askYesNo(u"<b>替换</b>\r\n吗？"_s, u"提示"_s));
    clickYes = true;
    EXPECT_TRUE(window->askYesNo(u"<b>替换</b>\r\n吗？"_s, u"提示"_s));
    EXPECT_EQ(buttonTexts, (QStringList{u"是"_s, u"否"_s}));
    ASSERT_EQ(boxes.seen.size(), 2);
    for (const SeenBox& box : boxes.seen) {
        EXPECT_EQ(box.title, u"提示"_s);
        EXPECT_EQ(box.text, u"<b>替换</b>\n吗？"_s);
        EXPECT_EQ(box.format, Qt::PlainText);
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons.size(), 2);
        EXPECT_TRUE(box.buttons.contains(QMessageBox::Yes) &&
                    box.buttons.contains(QMessageBox::No));
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
    }
}

} // namespace
