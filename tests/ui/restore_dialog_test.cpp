#include "window_fixture.h"

#include "operations/restore_messages.h"
#include "records/deletion_log.h"
#include "records/record_store.h"
#include "ui/restore_dialog.h"

#include <QAbstractItemModelTester>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// A row as the log holds it.
QByteArray row(QStringView number) {
    return gbk(number) + gbk(u"---1---柱---2026年2月1日---28---3月1日");
}

const QByteArray kDeleted = gbk(u"2026年3月1日9时 删除\r\n");
const QByteArray kDueDeleted = gbk(u"2026年3月2日8时15分 删除到期\r\n");
const QByteArray kRestored = gbk(u"2026年3月2日8时20分 恢复\r\n");
const QString kLogName = u"已删除的试块记录.txt"_s;

// The dialog on a log's text and a register, as 恢复已删除的试块… opens it.
class RestoreDialogTest : public testing::Test {
protected:
    void open(const QByteArray& logText, const QList<QByteArray>& registerLines = {}) {
        QFile log(deletionLogPath(desk.storeFile));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(logText);
        log.close();
        openOn(registerLines);
    }

    void openOn(const QList<QByteArray>& registerLines) {
        std::vector<RegisterLine> lines;
        for (const QByteArray& line : registerLines)
            lines.push_back(parseRegisterLine(line));
        table.clearRows();
        table.appendRows(std::move(lines));
        dialog = std::make_unique<RestoreDialog>(desk, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(
            view()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QTreeView* view() const { return dialog->findChild<QTreeView*>("restoreList"); }
    QAbstractItemModel& model() const { return *view()->model(); }
    QModelIndex heading(int group) const { return model().index(group, 0); }
    QModelIndex cell(int group, int row, int column = 0) const {
        return model().index(row, column, heading(group));
    }
    QString text(const QModelIndex& index) const { return index.data().toString(); }
    bool ticked(int group, int row) const {
        return cell(group, row).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // Not enabled: drawn grey, and neither ticked nor selected.
    bool greyed(int group, int row) const {
        return !(model().flags(cell(group, row)) & Qt::ItemIsEnabled);
    }
    QString note(int group, int row) const {
        return text(cell(group, row, RestoreListModel::kNoteColumn));
    }
    QPushButton* restoreButton() const { return dialog->findChild<QPushButton*>("restoreButton"); }
    QLabel* noteLabel() const { return dialog->findChild<QLabel*>("restoreNote"); }

    // Clicks the check box of a row, as a user does.
    void clickBox(int group, int row) const {
        const QModelIndex index = cell(group, row);
        QStyleOptionViewItem option;
        option.initFrom(view());
        option.rect = view()->visualRect(index);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QPoint box =
            view()
                ->style()
                ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view())
                .center();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, box);
    }

    QTemporaryDir dir;
    RecordTable table;
    FakeFields fields;
    FakeInformer informer;
    FixedClock clock{{2026, 3, 2, 10, 30, 0}};
    RegisterDesk desk{table, fields, informer, clock, dir.filePath("lq.vx")};
    std::unique_ptr<RestoreDialog> dialog;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(RestoreDialogTest, ListsTheDeletionsNewestFirstWithTheNewestTicked) {
    open(kDeleted + row(u"1") + "\r\n\r\n" + kDueDeleted + row(u"2") + "\r\n" + row(u"3") +
         "\r\n\r\n" + kRestored + row(u"1") + "\r\n");
    ASSERT_EQ(model().rowCount(), 2) << "a restore is no deletion";
    EXPECT_EQ(text(heading(0)), u"2026年3月2日8时15分 删除到期"_s);
    EXPECT_EQ(text(heading(1)), u"2026年3月1日9时 删除"_s);
    EXPECT_TRUE(view()->isFirstColumnSpanned(0, {}));
    QStringList titles;
    for (int column = 0; column < kColumnCount; ++column)
        titles.append(model().headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"试块编号"_s, u"组数"_s, u"部位"_s, u"成型日期"_s, u"龄期"_s,
                                   u"到期时间"_s}));

    ASSERT_EQ(model().rowCount(heading(0)), 2);
    QStringList cells;
    for (int column = 0; column < kColumnCount; ++column)
        cells.append(text(cell(0, 1, column)));
    EXPECT_EQ(cells,
              (QStringList{u"3"_s, u"1"_s, u"柱"_s, u"2026年2月1日"_s, u"28"_s, u"3月1日"_s}));

    EXPECT_TRUE(ticked(0, 0) && ticked(0, 1)) << "the newest deletion's rows";
    EXPECT_FALSE(ticked(1, 0));
    EXPECT_FALSE(greyed(1, 0));
    EXPECT_TRUE(restoreButton()->isEnabled() && restoreButton()->isDefault());
    EXPECT_FALSE(noteLabel()->isVisible()) << "nothing to tell";
    EXPECT_EQ(dialog->windowTitle(), u"恢复已删除的试块"_s);
}

TEST_F(RestoreDialogTest, AZeroByteShowsAsTheListsMark) {
    open(kDeleted + QByteArray("7---1\0---x---y---28---z\r\n", 25));
    EXPECT_EQ(text(cell(0, 0, columnIndex(Column::Groups))), u"1\u2400"_s);
}

TEST_F(RestoreDialogTest, RowsInTheRegisterAreGreyedAndCannotBeTicked) {
    open(kDeleted + row(u"1") + "\r\n" + row(u"2") + "\r\n", {row(u"2")});
    EXPECT_TRUE(ticked(0, 0));
    EXPECT_FALSE(greyed(0, 0));
    EXPECT_TRUE(note(0, 0).isEmpty());

    EXPECT_TRUE(greyed(0, 1));
    EXPECT_EQ(note(0, 1), u"已在登记表中"_s);
    EXPECT_FALSE(ticked(0, 1)) << "not ticked with its deletion";
    clickBox(0, 1);
    EXPECT_FALSE(ticked(0, 1));
    EXPECT_FALSE(model().setData(cell(0, 1), Qt::Checked, Qt::CheckStateRole));

    clickBox(0, 0);
    EXPECT_FALSE(ticked(0, 0));
    EXPECT_FALSE(restoreButton()->isEnabled()) << "nothing ticked, nothing to restore";
    clickBox(0, 0);
    EXPECT_TRUE(ticked(0, 0));
    EXPECT_TRUE(restoreButton()->isEnabled());
}

// 4 deleted, another 4 entered: the old 4 may still come back, its line differs, and the
// dialog says that its number is taken.
TEST_F(RestoreDialogTest, ARowWhoseNumberIsTakenSaysSoAndStaysTickable) {
    open(kDeleted + row(u"4") + "\r\n" + row(u"5") + "\r\n" + gbk(u"---1---柱\r\n"),
         {gbk(u"4---2---梁---2026年2月5日---28---3月5日"), gbk(u"---3---板")});
    EXPECT_EQ(note(0, 0), u"编号已被占用"_s);
    EXPECT_FALSE(greyed(0, 0));
    EXPECT_TRUE(ticked(0, 0));
    clickBox(0, 0);
    EXPECT_FALSE(ticked(0, 0));
    clickBox(0, 0);
    EXPECT_TRUE(ticked(0, 0));
    EXPECT_TRUE(note(0, 1).isEmpty());
    EXPECT_TRUE(note(0, 2).isEmpty()) << "a row without a number takes none";
    EXPECT_EQ(dialog->tickedRows(), (std::vector<LoggedRow>{{0, 0}, {0, 1}, {0, 2}}));
}

// A row deleted, restored and deleted again stands under both deletions; ticked under one,
// it cannot be ticked under the other.
TEST_F(RestoreDialogTest, TheSameLineTickedOnceGreysItsOtherRows) {
    open(kDeleted + row(u"1") + "\r\n\r\n" + kRestored + row(u"1") + "\r\n\r\n" + kDueDeleted +
         row(u"1") + "\r\n");
    EXPECT_TRUE(ticked(0, 0));
    EXPECT_TRUE(greyed(1, 0));
    EXPECT_EQ(note(1, 0), u"已勾选相同的一行"_s);

    clickBox(0, 0);
    EXPECT_FALSE(ticked(0, 0));
    EXPECT_FALSE(greyed(1, 0));
    EXPECT_TRUE(note(1, 0).isEmpty());
    clickBox(1, 0);
    EXPECT_TRUE(ticked(1, 0));
    EXPECT_TRUE(greyed(0, 0));
    EXPECT_EQ(note(0, 0), u"已勾选相同的一行"_s);
    EXPECT_EQ(dialog->tickedRows(), (std::vector<LoggedRow>{{0, 0}}));
}

TEST_F(RestoreDialogTest, SaysWhatOfTheLogItCouldNotRead) {
    const QString log = deletionLogPath(desk.storeFile);
    const QString shown = QDir::toNativeSeparators(log);
    enum class Log { Missing, Directory, Text };
    const struct {
        const char* name;
        Log kind;
        QByteArray text;
        QString told;
        int deletions;
    } cases[] = {
        {"missing", Log::Missing, "",
         u"找不到删除记录文件：\n"_s + shown + u"\n还没有删除过试块，或者该文件已被移走。"_s, 0},
        {"unreadable", Log::Directory, "", u"无法读取删除记录文件：\n"_s + shown, 0},
        {"no_deletion", Log::Text, kRestored + row(u"1") + "\r\n",
         u"删除记录文件中还没有删除过的试块。"_s, 0},
        {"damaged", Log::Text,
         gbk(u"备注\r\n另一行\r\n") + kDeleted + row(u"1") + "\r\n" + gbk(u"柱 28天\r\n\r\n") +
             kDueDeleted + "\r\n" + kDeleted + row(u"2").first(9),
         u"删除记录文件中有几处无法读出，没有列出：\n"_s + shown +
             u"\n第 1 至 2 行：不在任何一次删除的标题之下"
             u"\n第 5 行：不是试块记录"
             u"\n第 7 行：标题下没有试块记录"
             u"\n第 9 行：标题下没有试块记录"
             u"\n第 10 行：记录不完整，写入时被中断"_s,
         1},
        // Saved again by an editor in UTF-8 with line feeds, then a deletion appended: every
        // deletion listed, and a line that is no row named where an editor shows it.
        {"saved_again_in_utf8", Log::Text,
         fromGbk(kDeleted + row(u"1") + "\r\n" + gbk(u"柱 28天\r\n"))
                 .replace(u"\r\n"_s, u"\n"_s)
                 .toUtf8() +
             "\r\n" + kDueDeleted + row(u"2") + "\r\n",
         u"删除记录文件中有几处无法读出，没有列出：\n"_s + shown + u"\n第 3 行：不是试块记录"_s, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(log);
        QDir(log).removeRecursively();
        switch (c.kind) {
        case Log::Missing:
            openOn({});
            break;
        case Log::Directory:
            ASSERT_TRUE(QDir().mkdir(log));
            openOn({});
            break;
        case Log::Text:
            open(c.text);
            break;
        }
        EXPECT_EQ(model().rowCount(), c.deletions);
        EXPECT_TRUE(noteLabel()->isVisible());
        EXPECT_EQ(noteLabel()->text(), c.told);
        EXPECT_EQ(restoreButton()->isEnabled(), c.deletions > 0);
        tester.reset();
        dialog.reset();
    }
}

// The whole road through the window: a deletion, then a right-click on the list, Enter for
// the menu's first item and Enter for the dialog's default button.
class RestoreFromTheListTest : public WindowTest {
protected:
    // Runs the step on the widget that find gives, once there is one within a few seconds;
    // the step may open a modal loop of its own.
    static void whenOpen(const std::function<QWidget*()>& find,
                         const std::function<void(QWidget&)>& step) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        const QDeadlineTimer deadline(5000);
        QObject::connect(poll, &QTimer::timeout, [poll, find, step, deadline] {
            QWidget* open = find();
            if (!open && !deadline.hasExpired())
                return;
            poll->stop();
            poll->deleteLater();
            if (open)
                step(*open);
        });
        poll->start();
    }

    static QWidget* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // Open and active: only then do the user's keys reach it, rather than the window's.
    static QWidget* openDialog() {
        auto* dialog = qobject_cast<RestoreDialog*>(QApplication::activeModalWidget());
        return dialog && QApplication::activeWindow() == dialog ? dialog : nullptr;
    }

    void deleteFirstRow() {
        list()->model()->setData(list()->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
        ASSERT_EQ(readFile("lq.vx"), gbk(u"2---3---梁---2026年2月2日---28---3月2日\r\n"
                                         u"3---1---板---2026年2月3日---28---3月3日\r\n"));
    }

    // Presses the key in the menu once it is open, after checking what it offers, then the
    // second key in the dialog once that is open; what opens the menu comes last.
    // lookAtDialog, when given, sees the dialog before the key.
    void throughMenuAndDialog(Qt::Key dialogKey, const std::function<void()>& openTheMenu,
                              const std::function<void(QWidget&)>& lookAtDialog = {}) {
        bool menuSeen = false;
        bool dialogSeen = false;
        whenOpen(openMenu, [&](QWidget& menu) {
            menuSeen = true;
            const auto& items = static_cast<QMenu&>(menu);
            EXPECT_EQ(items.actions().value(0)->text(), u"恢复已删除的试块…"_s) << "first item";
            EXPECT_EQ(items.activeAction(), items.actions().value(0)) << "active at once";
            whenOpen(openDialog, [&](QWidget& dialog) {
                dialogSeen = true;
                if (lookAtDialog)
                    lookAtDialog(dialog);
                QTest::keyClick(QApplication::focusWidget(), dialogKey);
                if (dialog.isVisible())
                    static_cast<QDialog&>(dialog).reject();
            });
            QTest::keyClick(&menu, Qt::Key_Return);
            // Left open, it would hold the test in its loop.
            if (menu.isVisible())
                menu.close();
        });
        openTheMenu();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogSeen; }));
        EXPECT_TRUE(menuSeen);
    }

    void rightClickTheList() {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          list()->viewport()->mapTo(window.get(), QPoint(200, 300)));
    }

    static QString numberField(MainWindow& shown) {
        return shown.findChild<QLineEdit*>("numberField")->text();
    }
};

TEST_F(RestoreFromTheListTest, RightClickEnterEnterBringsBackTheLastDeletion) {
    writeThreeRows();
    openShown();
    deleteFirstRow();
    const QByteArray log = readFile(kLogName);
    ASSERT_EQ(boxes.seen.size(), 1);

    // Through the window, as the system hands a click over: the toolkit makes the context menu
    // request of it.
    throughMenuAndDialog(Qt::Key_Return, [this] {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          list()->viewport()->mapTo(window.get(), QPoint(200, 300)));
    });
    EXPECT_EQ(readFile("lq.vx"), gbk(u"2---3---梁---2026年2月2日---28---3月2日\r\n"
                                     u"3---1---板---2026年2月3日---28---3月3日\r\n"
                                     u"1---2---柱---2026年2月1日---28---3月1日\r\n"));
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(readFile(kLogName), log + "\r\n" + gbk(u"2026年3月2日10时30分 恢复\r\n") +
                                      gbk(u"1---2---柱---2026年2月1日---28---3月1日\r\n"));
    EXPECT_EQ(boxes.seen.size(), 1) << "a restore that went well says nothing";
}

TEST_F(RestoreFromTheListTest, ShiftF10OpensTheMenuAndEscInTheDialogChangesNothing) {
    writeThreeRows();
    openShown();
    deleteFirstRow();
    const QByteArray stored = readFile("lq.vx");
    const QByteArray log = readFile(kLogName);

    list()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return list()->hasFocus(); }));
    throughMenuAndDialog(Qt::Key_Escape,
                         [this] { QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_EQ(readFile("lq.vx"), stored);
    EXPECT_EQ(readFile(kLogName), log);
    EXPECT_EQ(list()->model()->rowCount(), 2);
    EXPECT_TRUE(window->isVisible()) << "Esc closed the dialog, not the window";
}

// 1 to 3 in the register, a 3 that was deleted before, and 4 and 5: after the restore the
// number field proposes 6, as a start on five rows does, and the user hears that 3 is doubled.
TEST_F(RestoreFromTheListTest, ARestoreProposesTheNextNumberAndTellsADoubledOne) {
    writeThreeRows();
    const QByteArray log = kDeleted + gbk(u"3---9---梁---2026年1月1日---28---1月29日\r\n") +
                           row(u"4") + "\r\n" + row(u"5") + "\r\n";
    writeFile(kLogName, log);
    openShown();
    ASSERT_EQ(numberField(*window), u"4"_s);

    throughMenuAndDialog(Qt::Key_Return, [this] { rightClickTheList(); });
    EXPECT_EQ(list()->model()->rowCount(), 6);
    EXPECT_EQ(numberField(*window), u"7"_s);
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen[0].text, doubledNumbersMessage({"3"}).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_TRUE(readFile(kLogName).startsWith(log)) << "the log is only appended to";
}

// A restore that the file did not take leaves the row out of the list, and the dialog offers
// it again, ticked: it is not in the register.
TEST_F(RestoreFromTheListTest, AfterAFailedRestoreTheRowIsOfferedAgain) {
    writeThreeRows();
    openShown();
    deleteFirstRow();
    const QByteArray stored = readFile("lq.vx");
    // A directory where the save writes its new version, which the save cannot remove.
    ASSERT_TRUE(QDir().mkpath(unfinishedSavePath(storeFile()) + "/kept"));
    throughMenuAndDialog(Qt::Key_Return, [this] { rightClickTheList(); });
    ASSERT_EQ(boxes.seen.size(), 2);
    EXPECT_EQ(boxes.seen[1].text, restoreNotSavedMessage(storeFile()).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_EQ(list()->model()->rowCount(), 2);
    EXPECT_EQ(readFile("lq.vx"), stored);

    ASSERT_TRUE(QDir(unfinishedSavePath(storeFile())).removeRecursively());
    QString noteSeen = u"<dialog not seen>"_s;
    bool tickedSeen = false;
    throughMenuAndDialog(
        Qt::Key_Return, [this] { rightClickTheList(); },
        [&](QWidget& dialog) {
            const QAbstractItemModel& rows = *dialog.findChild<QTreeView*>("restoreList")->model();
            const QModelIndex deletion = rows.index(0, 0);
            noteSeen = rows.index(0, RestoreListModel::kNoteColumn, deletion).data().toString();
            tickedSeen = rows.index(0, 0, deletion).data(Qt::CheckStateRole) == Qt::Checked;
        });
    EXPECT_EQ(noteSeen, QString()) << "not 已在登记表中";
    EXPECT_TRUE(tickedSeen);
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(readFile("lq.vx"), stored + gbk(u"1---2---柱---2026年2月1日---28---3月1日\r\n"));
}

} // namespace
