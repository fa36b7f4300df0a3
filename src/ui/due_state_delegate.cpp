#include "due_state_delegate.h"

#include "gbk_text.h"
#include "specimen_record.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

DueStateDelegate::DueStateDelegate(Informer& informer, const Clock& clock, QObject* parent)
    : RecordDelegate(informer, parent), clock_(clock) {
}

DueStateDelegate::Look DueStateDelegate::lookOf(DueState state) {
    // Each colour keeps a contrast of at least 4.5:1 on both stripes of the list.
    switch (state) {
    case DueState::Overdue:
        return {QColor(176, 0, 32), true, u"▲"};
    case DueState::Today:
        return {QColor(158, 66, 0), true, u"●"};
    case DueState::Soon:
        return {QColor(0, 84, 166), false, u"○"};
    case DueState::NeverFound:
        return {QColor(112, 48, 160), false, u"？"};
    case DueState::Later:
        break;
    }
    return {QColor(Qt::black), false, u""};
}

DueReading DueStateDelegate::readingOf(const QModelIndex& index, const QDate& today) const {
    const QAbstractItemModel& model = *index.model();
    return readDueState(index.data().toByteArray(),
                        model.index(index.row(), MoldingDate).data().toByteArray(), today);
}

void DueStateDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    RecordDelegate::initStyleOption(option, index);
    const DueState state = readingOf(index, clock_.currentDateTime().date()).state;
    if (state == DueState::Later)
        return;
    const Look look = lookOf(state);
    if (look.bold) {
        option->font.setBold(true);
        option->fontMetrics = QFontMetrics(option->font);
    }
    option->palette.setColor(QPalette::Text, look.colour);
    option->text.prepend(QString::fromUtf16(look.mark));
}

bool DueStateDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return RecordDelegate::helpEvent(event, view, option, index);
    const QDate today = clock_.currentDateTime().date();
    QToolTip::showText(event->globalPos(), fromGbk(dueStateTip(readingOf(index, today), today)),
                       view->viewport(), view->visualRect(index));
    return true;
}
