#include "window_fixture.h"

#include "records/record_store.h"
#include "records/store_messages.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

using RecordListTest = WindowTest;

QPoint cellCentre(const RecordList& list, int row, int column) {
    return list.visualRect(list.model()->index(row, column)).center();
}

// What the list draws for a cell.
QString shownText(const RecordList& list, int row, int column) {
    const auto& delegate = static_cast<const QStyledItemDelegate&>(*list.itemDelegate());
    return delegate.displayText(list.model()->index(row, column).data(), {});
}

QPoint checkBoxCentre(const RecordList& list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualRect(list.model()->index(row, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    return list.style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list)
        .center();
}

// The tooltip over a cell, or nothing where none shows. A tooltip hides after a pause, and its
// text stays until it has.
QString cellTip(RecordList& list, int row, Column column) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::text().isEmpty(); }));
    const QPoint at = cellCentre(list, row, columnIndex(column));
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    return QToolTip::text();
}

void click(RecordList& list, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
}

// Confirms the open edit with Return; the delegate takes it through a queued call.
void confirm(RecordList& list, QLineEdit& editor, int row) {
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return list.indexWidget(list.model()->index(row, 0)) == nullptr; }));
}

TEST_F(RecordListTest, CellsShowTheirGbkTextsUnderTheSixTitles) {
    writeThreeRows();
    openShown();
    const QAbstractItemModel& model = *list()->model();
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(model.headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"试块编号"_s, u"组数"_s, u"部位"_s, u"成型日期"_s, u"龄期"_s,
                                   u"到期时间"_s}));
    EXPECT_EQ(shownText(*list(), 1, columnIndex(Column::Location)), u"梁"_s);
    EXPECT_EQ(shownText(*list(), 1, columnIndex(Column::MoldingDate)), u"2026年2月2日"_s);
    const QHeaderView& header = *list()->horizontalHeader();
    EXPECT_GT(header.height(), header.fontMetrics().height()) << "titles fit in the header";
    EXPECT_FALSE(list()->verticalHeader()->isVisible()) << "no row-number column";
    EXPECT_TRUE(list()->showGrid());
}

TEST_F(RecordListTest, ClickingACheckBoxTicksAndUnticksOnlyThatRow) {
    writeThreeRows();
    const QByteArray stored = readFile("lq.vx");
    openShown();
    ASSERT_FALSE(ticked(0) || ticked(1) || ticked(2)) << "rows start unticked";
    click(*list(), checkBoxCentre(*list(), 1));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(ticked(0) || ticked(2));
    click(*list(), checkBoxCentre(*list(), 1));
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(readFile("lq.vx"), stored) << "a tick saves nothing";
}

TEST_F(RecordListTest, SelectionStartsEmptyAndTakesSeveralRows) {
    writeThreeRows();
    openShown();
    QItemSelectionModel& selection = *list()->selectionModel();
    EXPECT_TRUE(selection.selectedRows().isEmpty());
    click(*list(), cellCentre(*list(), 0, columnIndex(Column::Location)));
    click(*list(), cellCentre(*list(), 2, columnIndex(Column::Age)), Qt::ControlModifier);
    QList<int> rows;
    for (const QModelIndex& index : selection.selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<int>{0, 2}));
}

TEST_F(RecordListTest, HeaderClicksLeaveOrderAndSelectionAlone) {
    writeThreeRows();
    openShown();
    click(*list(), cellCentre(*list(), 1, 0));
    QHeaderView& header = *list()->horizontalHeader();
    for (int column = 0; column < 6; ++column) {
        const QPoint title(header.sectionViewportPosition(column) + 10, header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, title);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, title);
    }
    EXPECT_EQ(cell(0, Column::Number), "1");
    EXPECT_EQ(cell(1, Column::Number), "2");
    EXPECT_EQ(cell(2, Column::Number), "3");
    ASSERT_EQ(list()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list()->selectionModel()->selectedRows().first().row(), 1);
    EXPECT_FALSE(header.sectionsMovable());
}

TEST_F(RecordListTest, APressedTitleLooksPressedUntilReleased) {
    writeThreeRows();
    openShown();
    QHeaderView& header = *list()->horizontalHeader();
    const QPoint title(header.sectionViewportPosition(columnIndex(Column::Location)) + 10,
                       header.height() / 2);
    const QImage untouched = header.grab().toImage();
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, title);
    EXPECT_NE(header.grab().toImage(), untouched);
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(header.grab().toImage(), untouched);
    EXPECT_FALSE(list()->selectionModel()->hasSelection());
}

TEST_F(RecordListTest, SelectionShowsOnTheFirstCellOnlyAndOnlyWithFocus) {
    writeThreeRows();
    openShown();
    click(*list(), cellCentre(*list(), 1, 0));
    const QColor highlight = list()->palette().color(QPalette::Active, QPalette::Highlight);
    // The style shades the highlight a little.
    auto highlighted = [&](const QColor& colour) {
        return std::abs(colour.red() - highlight.red()) +
                   std::abs(colour.green() - highlight.green()) +
                   std::abs(colour.blue() - highlight.blue()) <
               12;
    };
    const QRect first = list()->visualRect(list()->model()->index(1, 0));
    const QRect third =
        list()->visualRect(list()->model()->index(1, columnIndex(Column::Location)));
    // Right-hand ends of the cells, away from check box and text.
    auto colourAt = [&](const QRect& cellRect) {
        return list()->viewport()->grab().toImage().pixelColor(cellRect.right() - 3,
                                                               cellRect.center().y());
    };
    EXPECT_TRUE(highlighted(colourAt(first)));
    EXPECT_FALSE(highlighted(colourAt(third)));
    field("numberField")->setFocus();
    EXPECT_FALSE(highlighted(colourAt(first)));
    EXPECT_EQ(list()->selectionModel()->selectedRows().size(), 1) << "still selected";
}

TEST_F(RecordListTest, ClickIntoASelectedFirstCellEditsItInPlaceAndAChangeIsSavedAtOnce) {
    writeThreeRows();
    const QByteArray stored = readFile("lq.vx");
    openShown();
    QLineEdit* editor = openEditorByClicks(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "2");
    confirm(*list(), *editor, 1);
    EXPECT_EQ(readFile("lq.vx"), stored) << "the same text again saves nothing";

    list()->clearSelection();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    editor = openEditorByClicks(1);
    ASSERT_NE(editor, nullptr);
    editor->setText(u"2甲①"_s);
    confirm(*list(), *editor, 1);
    EXPECT_EQ(cell(1, Column::Number), "2\xBC\xD7\xA2\xD9");
    EXPECT_EQ(shownText(*list(), 1, 0), u"2甲①"_s);
    EXPECT_TRUE(boxes.seen.isEmpty());
    EXPECT_EQ(readFile("lq.vx"), gbk(u"1---2---柱---2026年2月1日---28---3月1日\r\n"
                                     u"2甲①---3---梁---2026年2月2日---28---3月2日\r\n"
                                     u"3---1---板---2026年2月3日---28---3月3日\r\n"));
}

TEST_F(RecordListTest, OnlyTheFirstCellOpensAnEditor) {
    writeThreeRows();
    openShown();
    for (int column = columnIndex(Column::Groups); column <= columnIndex(Column::DueDate);
         ++column) {
        click(*list(), cellCentre(*list(), 0, column));
        click(*list(), cellCentre(*list(), 0, column));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(list()->indexWidget(list()->model()->index(0, column)), nullptr) << column;
    }
}

TEST_F(RecordListTest, EditsTheStoreCouldNotCarryAreRefusedWithTheEntryMessage) {
    writeThreeRows();
    const QByteArray stored = readFile("lq.vx");
    openShown();
    struct Case {
        QString typed;
        StoreProblem problem;
    };
    for (const auto& [typed, problem] :
         {Case{"7---8", StoreProblem::Separator}, Case{"7\n8", StoreProblem::LineBreak},
          Case{"7-", StoreProblem::TrailingDash}, Case{"7ก", StoreProblem::OutsideGbk}}) {
        boxes.seen.clear();
        list()->clearSelection();
        // A press soon after an editor closed is taken as ending that edit, not as a new one.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QLineEdit* editor = openEditorByClicks(0);
        ASSERT_NE(editor, nullptr) << qPrintable(typed);
        editor->setText(typed);
        confirm(*list(), *editor, 0);
        EXPECT_EQ(cell(0, Column::Number), "1") << qPrintable(typed);
        ASSERT_EQ(boxes.seen.size(), 1) << qPrintable(typed);
        EXPECT_EQ(boxes.seen[0].text, storeProblemMessage(problem));
        EXPECT_EQ(boxes.seen[0].title, u"提示"_s);
        EXPECT_EQ(readFile("lq.vx"), stored);
    }
}

// A zero byte that the store file held shows as a mark, and an in-place edit left as it was
// keeps it without a word.
TEST_F(RecordListTest, AZeroByteShowsAsAMarkAndAnEditLeftAsItWasKeepsIt) {
    const QByteArray number = QByteArray("1") + '\0' + "7";
    writeFile("lq.vx", number + gbk(u"---2---柱---2026年2月1日---28---3月1日\r\n"));
    openShown();
    EXPECT_EQ(shownText(*list(), 0, 0), u"1\u24007"_s);
    QLineEdit* editor = openEditorByClicks(0);
    ASSERT_NE(editor, nullptr);
    confirm(*list(), *editor, 0);
    EXPECT_EQ(cell(0, Column::Number), number);
    EXPECT_TRUE(boxes.seen.isEmpty());
}

TEST_F(RecordListTest, FocusLeavingTheEditorConfirmsIt) {
    writeThreeRows();
    openShown();
    QLineEdit* editor = openEditorByClicks(2);
    ASSERT_NE(editor, nullptr);
    editor->setText("30");
    field("groupsField")->setFocus();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list()->indexWidget(list()->model()->index(2, 0)) == nullptr; }));
    EXPECT_EQ(cell(2, Column::Number), "30");
    EXPECT_TRUE(readFile("lq.vx").contains("\r\n30---1---")) << "saved at once";
}

// Rows with the widest usual texts: an overdue due date with its mark and year, an age in
// degree-days, a molding date with its hour and minutes, and a location too long for the room.
class ColumnRoomTest : public RecordListTest {
protected:
    const QString longLocation = u"1号楼3层柱至5层梁板后浇带"_s;

    void SetUp() override {
        writeFile("lq.vx", gbk(u"1---2---"_s + longLocation +
                               u"---2025年11月30日 16:30---28---2025年12月28日\r\n"
                               u"2---1---柱---2026年2月10日9时---600℃·d---约3月20日\r\n"_s));
    }
    void TearDown() override { QApplication::setFont(desktop); }

    QStyleOptionViewItem shown(int row, Column column) const {
        return shownCell(*list(), list()->model()->index(row, columnIndex(column)));
    }

    const QFont desktop = QApplication::font();
};

// At the desktop's font and at a larger one the due date and the age come first: they show
// whole; a location cut short shows its whole text in its tooltip, one shown whole has none.
TEST_F(ColumnRoomTest, DueDatesAndAgesShowWholeAndACutLocationTellsItsTextInItsTooltip) {
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() * 1.3);
    for (const QFont& font : {desktop, larger}) {
        SCOPED_TRACE(font.toString().toStdString());
        QApplication::setFont(font);
        openShown();
        const QStyleOptionViewItem overdue = shown(0, Column::DueDate);
        EXPECT_EQ(overdue.text, u"2025年12月28日"_s);
        EXPECT_TRUE(overdue.font.bold());
        EXPECT_TRUE(overdue.features & QStyleOptionViewItem::HasDecoration) << "the mark";
        EXPECT_FALSE(textIsCut(overdue, list()));
        EXPECT_FALSE(textIsCut(shown(1, Column::Age), list()));
        EXPECT_TRUE(textIsCut(shown(0, Column::Location), list()));
        EXPECT_EQ(cellTip(*list(), 0, Column::Location), longLocation);
        EXPECT_EQ(cellTip(*list(), 1, Column::Location), QString()) << "a location shown whole";
    }
}

// At the desktop's font the 472 pixels hold the molding date with its minutes too, and the
// list needs no sideways scrolling.
TEST_F(ColumnRoomTest, AtTheDesktopsFontEveryDateShowsWholeWithinTheList) {
    openShown();
    EXPECT_FALSE(textIsCut(shown(0, Column::MoldingDate), list()));
    EXPECT_FALSE(textIsCut(shown(0, Column::DueDate), list()));
    EXPECT_LE(list()->horizontalHeader()->length(), list()->viewport()->width());
}

// A paste gone wrong left 20 MB in one location: the window still draws a screenful within a
// moment (it took tens of seconds, for every repaint behind a box or a dialog), and the cell's
// tooltip says how long it is. The bytes stay whole.
TEST_F(RecordListTest, ACellOfTwentyMegabytesIsDrawnAtOnceAndItsLengthIsInTheTooltip) {
    QByteArray rows;
    for (int n = 1; n <= 30; ++n)
        rows += QByteArray::number(n) + gbk(u"---1---柱---2026年2月1日---28---3月1日\r\n");
    const QByteArray huge = gbk(QString(10 << 20, u'梁'));
    rows += "31---1---" + huge + gbk(u"---2026年2月1日---28---3月1日\r\n");
    writeFile("lq.vx", rows);
    openShown();
    list()->scrollToBottom();
    QPixmap screen(list()->viewport()->size());
    QElapsedTimer timer;
    timer.start();
    list()->viewport()->render(&screen);
    // A frame is 17 ms; the bound leaves room for a machine busy with other work.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(cell(30, Column::Location), huge);

    EXPECT_EQ(cellTip(*list(), 30, Column::Location),
              u"这一格共 10485760 个字符，列表只显示前 2000 个；登记表中保存着全部内容。"_s);
    EXPECT_TRUE(boxes.seen.isEmpty());
}

} // namespace
