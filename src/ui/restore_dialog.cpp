#include "ui/restore_dialog.h"

#include "ui/modal_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Wider for the molding date than the register's list: here its time of day tells rows
// apart.
constexpr int kColumnWidths[] = {60, 50, 100, 150, 50, 80};
// A damaged log could have thousands of parts; the first few say enough.
constexpr int kPartsTold = 8;

QString unreadReason(UnreadLines::Reason reason) {
    switch (reason) {
    case UnreadLines::BeforeFirstHeading:
        return u"不在任何一次删除的标题之下"_s;
    case UnreadLines::HeadingWithoutRows:
        return u"标题下没有试块记录"_s;
    case UnreadLines::NotARow:
        return u"不是试块记录"_s;
    case UnreadLines::CutShort:
        return u"记录不完整，写入时被中断"_s;
    }
    return {};
}

// What the list cannot show: a log that is not there or cannot be read, one without a
// deletion, and the lines of the log that gave no row.
QString logNote(const DeletedRows& deleted, bool anyDeletion) {
    const QString file = QDir::toNativeSeparators(deleted.logFile);
    switch (deleted.reading.access) {
    case DeletionLogReading::Access::Missing:
        return u"找不到删除记录文件：\n"_s + file + u"\n还没有删除过试块，或者该文件已被移走。"_s;
    case DeletionLogReading::Access::Unreadable:
        return u"无法读取删除记录文件：\n"_s + file;
    case DeletionLogReading::Access::Read:
        break;
    }
    const QList<UnreadLines>& unread = deleted.reading.content.unread;
    if (unread.isEmpty())
        return anyDeletion ? QString() : u"删除记录文件中还没有删除过的试块。"_s;
    QString note = u"删除记录文件中有几处无法读出，没有列出：\n"_s + file;
    for (const UnreadLines& part : unread.first(std::min<qsizetype>(unread.size(), kPartsTold))) {
        const QString lines = part.firstLine == part.lastLine
                                  ? QString::number(part.firstLine)
                                  : u"%1 至 %2"_s.arg(part.firstLine).arg(part.lastLine);
        note += u"\n第 "_s + lines + u" 行："_s + unreadReason(part.reason);
    }
    if (unread.size() > kPartsTold)
        note += u"\n另有 %1 处。"_s.arg(unread.size() - kPartsTold);
    return note;
}

} // namespace

RestoreDialog::RestoreDialog(const RegisterDesk& desk, QWidget* parent)
    : QDialog(parent), model_(desk) {
    setWindowTitle(u"恢复已删除的试块"_s);

    auto* list = new QTreeView(this);
    list->setObjectName(u"restoreList"_s);
    list->setModel(&model_);
    list->setUniformRowHeights(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setIndentation(0);
    list->setAllColumnsShowFocus(true);
    for (int group = 0; group < model_.rowCount(); ++group)
        list->setFirstColumnSpanned(group, {}, true);
    list->expandAll();
    for (int column = 0; column < std::ssize(kColumnWidths); ++column)
        list->header()->resizeSection(column, kColumnWidths[column]);
    list->header()->setSectionsMovable(false);
    // The space bar ticks the current row: the newest deletion's first.
    if (model_.rowCount() > 0)
        list->setCurrentIndex(model_.index(0, 0, model_.index(0, 0)));

    auto* note = new QLabel(this);
    note->setObjectName(u"restoreNote"_s);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setText(logNote(model_.deleted(), model_.rowCount() > 0));
    note->setVisible(!note->text().isEmpty());

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore = buttons->addButton(u"恢复"_s, QDialogButtonBox::AcceptRole);
    restore->setObjectName(u"restoreButton"_s);
    restore->setDefault(true);
    restore->setEnabled(model_.anyTicked());
    buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole)->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&model_, &QAbstractItemModel::dataChanged, restore,
            [this, restore] { restore->setEnabled(model_.anyTicked()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(620, 440);
    list->setFocus();
}

void restoreFromDeletionLog(RegisterDesk& desk, QWidget* parent) {
    RestoreDialog dialog(desk, parent);
    if (execGivingFocusBack(dialog) == QDialog::Accepted)
        dialog.restoreTicked(desk);
}
