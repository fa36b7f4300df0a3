#include "window_fixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

// Every control that takes typing: the six entry fields and the date picker.
const char* const kEntryControls[] = {"numberField", "groupsField",      "locationField",
                                      "ageField",    "moldingDateField", "dueDateField",
                                      "datePicker"};

// Answers each dialog the window opens, other than a message box, as the test says, and
// closes it unanswered when the test says nothing; records the titles.
class Dialogs : public QObject {
public:
    Dialogs() { qApp->installEventFilter(this); }

    QStringList titles;
    std::function<void(QDialog&)> answer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || qobject_cast<QMessageBox*>(dialog))
            return false;
        titles.append(dialog->windowTitle());
        QTimer::singleShot(0, dialog, [this, dialog] {
            if (answer)
                answer(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        return false;
    }
};

class ListMenuTest : public WindowTest {
protected:
    // The user's home, with a documents folder or without one.
    void setHome(bool withDocuments) {
        ASSERT_TRUE(!withDocuments || QDir(home.path()).mkpath(u"Documents"_s));
        qputenv("HOME", home.path().toLocal8Bit());
    }

    void TearDown() override { qputenv("HOME", formerHome); }

    void focus(const char* name) const {
        control(name)->setFocus();
        ASSERT_TRUE(control(name)->hasFocus() ||
                    control(name)->isAncestorOf(QApplication::focusWidget()));
    }

    // The keys as the focused control gets them, through the shortcuts' own path; then the
    // window has the focus back.
    void press(QKeyCombination keys) const {
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    Dialogs dialogs;
    QTemporaryDir home;
    const QByteArray formerHome = qgetenv("HOME");
};

constexpr QKeyCombination kPrintKeys(Qt::CTRL, Qt::Key_P);
constexpr QKeyCombination kExportKeys(Qt::CTRL | Qt::SHIFT, Qt::Key_E);

TEST_F(ListMenuTest, TheListsMenuEndsWithPrintTheExportsAndTheCalendarAndOpensOnItsFirstItem) {
    openShown();
    QStringList items;
    QList<QKeySequence> shortcuts;
    bool firstActive = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            items.append(action->text());
            shortcuts.append(action->shortcut());
        }
        firstActive = menu->activeAction() == menu->actions().value(0);
        menu->close();
    });
    const QPoint at = list()->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list()->viewport(), &event);

    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items.mid(items.size() - 4),
              (QStringList{u"打印今日试压单…"_s, u"导出为 CSV…"_s, u"导出为 Excel…"_s,
                           u"休息日与上班时间…"_s}));
    EXPECT_EQ(shortcuts.mid(shortcuts.size() - 4),
              (QList<QKeySequence>{QKeySequence(kPrintKeys), QKeySequence(kExportKeys),
                                   QKeySequence(), QKeySequence()}));
    EXPECT_TRUE(firstActive);
    EXPECT_TRUE(dialogs.titles.isEmpty());
}

TEST_F(ListMenuTest, CtrlPFromEveryEntryControlPreviewsTodaysSheetOnA4Across) {
    writeThreeRows();
    openShown();
    int pages = 0;
    QPageLayout layout;
    dialogs.answer = [&](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        ASSERT_NE(preview, nullptr);
        pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        layout = preview->printer()->pageLayout();
    };
    for (const char* name : kEntryControls) {
        SCOPED_TRACE(name);
        focus(name);
        const qsizetype before = dialogs.titles.size();
        press(kPrintKeys);
        ASSERT_EQ(dialogs.titles.size(), before + 1);
        EXPECT_EQ(dialogs.titles.last(), u"打印今日试压单"_s);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    }
    EXPECT_TRUE(boxes.seen.isEmpty());
}

// On X11 desktops the entry fields take Ctrl+E for themselves (to the end of the line); the
// offscreen platform of these tests follows other desktops' keys, so the session test presses
// the export's keys in a field on X11 as well.
TEST_F(ListMenuTest, TheExportKeysFromEveryEntryControlWriteTheFileChosenInTheDialog) {
    writeThreeRows();
    setHome(true);
    openShown();
    QString proposed;
    QString chosen;
    dialogs.answer = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        proposed = files->selectedFiles().value(0);
        files->selectFile(chosen);
        dialog.accept();
    };
    const QByteArray expected =
        gbk(u"试块编号,组数,部位,成型日期,龄期,到期时间,到期状态,试验时间窗起,试验时间窗止\r\n"
            u"1,2,柱,2026年2月1日,28,3月1日,已逾期 1 天,,\r\n"
            u"2,3,梁,2026年2月2日,28,3月2日,今天到期,,\r\n"
            u"3,1,板,2026年2月3日,28,3月3日,1 天后到期,,\r\n");
    for (const char* name : kEntryControls) {
        SCOPED_TRACE(name);
        focus(name);
        chosen = dir.filePath(QString::fromLatin1(name) + u".csv"_s);
        press(kExportKeys);
        EXPECT_EQ(dialogs.titles.value(0), u"导出为 CSV"_s);
        EXPECT_EQ(proposed, QDir(home.path()).filePath(u"Documents/试块登记表-20260302.csv"_s));
        EXPECT_EQ(readFile(QString::fromLatin1(name) + u".csv"_s), expected);
    }
    EXPECT_EQ(dialogs.titles.size(), std::size(kEntryControls));
    EXPECT_TRUE(boxes.seen.isEmpty());
}

TEST_F(ListMenuTest, WithoutADocumentsFolderTheHomeIsProposedAndACancelWritesNothing) {
    setHome(false);
    openShown();
    QString proposed;
    dialogs.answer = [&](QDialog& dialog) {
        proposed = qobject_cast<QFileDialog*>(&dialog)->selectedFiles().value(0);
    };
    press(kExportKeys);
    EXPECT_EQ(proposed, QDir(home.path()).filePath(u"试块登记表-20260302.csv"_s));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(dir.path()).entryList({u"*.csv"_s}), QStringList());
    EXPECT_TRUE(boxes.seen.isEmpty());
}

// Chosen in the dialog and confirmed at its question whether to replace it, the register or its
// log is still not written over: the export is refused with a message that names the file.
TEST_F(ListMenuTest, AnExportChosenOverTheRegisterOrItsLogIsRefusedAndWritesNothing) {
    writeThreeRows();
    writeFile(u"已删除的试块记录.txt"_s, "kept");
    setHome(true);
    openShown();
    const QByteArray register_ = readFile(u"lq.vx"_s);
    QString chosen;
    dialogs.answer = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(chosen);
        dialog.accept();
    };
    // The file dialog's question is answered yes, as a user who does not know the file would.
    boxes.whileOpen = [] {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
        });
    };
    for (const QString& name : {u"lq.vx"_s, u"已删除的试块记录.txt"_s}) {
        SCOPED_TRACE(name.toStdString());
        chosen = dir.filePath(name);
        boxes.seen.clear();
        // The offscreen platform gives no window the focus back once the message is closed.
        focus("numberField");
        QTest::keyClick(QApplication::focusWidget(), kExportKeys.key(),
                        kExportKeys.keyboardModifiers());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_FALSE(boxes.seen.isEmpty());
        EXPECT_EQ(boxes.seen.last().title, u"提示"_s);
        EXPECT_TRUE(boxes.seen.last().text.contains(QDir::toNativeSeparators(chosen)))
            << boxes.seen.last().text.toStdString();
        EXPECT_EQ(readFile(u"lq.vx"_s), register_);
        EXPECT_EQ(readFile(u"已删除的试块记录.txt"_s), "kept");
    }
}

TEST_F(ListMenuTest, TheExcelExportWritesTheWorkbookChosenInItsDialog) {
    writeThreeRows();
    setHome(true);
    openShown();
    QString proposed;
    QString suffix;
    dialogs.answer = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        proposed = files->selectedFiles().value(0);
        suffix = files->defaultSuffix();
        // The suffix is added to a name typed without it.
        files->selectFile(dir.filePath(u"登记表"_s));
        dialog.accept();
    };
    QAction* excel = nullptr;
    for (QAction* action : window->actions())
        excel = action->text() == u"导出为 Excel…"_s ? action : excel;
    ASSERT_NE(excel, nullptr);
    excel->trigger();
    EXPECT_EQ(dialogs.titles, QStringList{u"导出为 Excel"_s});
    EXPECT_EQ(proposed, QDir(home.path()).filePath(u"Documents/试块登记表-20260302.xlsx"_s));
    EXPECT_EQ(suffix, u"xlsx"_s);
    EXPECT_TRUE(readFile(u"登记表.xlsx"_s).startsWith("PK\x03\x04"));
    EXPECT_TRUE(boxes.seen.isEmpty());
}

} // namespace
