#include "ui/due_state_delegate.h"

#include "records/gbk_text.h"
#include "records/record_table.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The mark's square, as a share of the line height, and the room it takes in front of the text.
int markSize(const QStyleOptionViewItem& option) {
    return option.fontMetrics.height() * 2 / 5;
}

// The text keeps its own margin behind the mark.
int markRoom(const QStyleOptionViewItem& option) {
    return markSize(option) + 1;
}

void drawMark(QPainter& painter, DueStateDelegate::Mark mark, const QColor& colour,
              const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(colour);
    switch (mark) {
    case DueStateDelegate::Mark::Triangle:
        painter.drawPolygon(QPolygonF{square.bottomLeft(), square.bottomRight(),
                                      QPointF(square.center().x(), square.top())});
        break;
    case DueStateDelegate::Mark::Dot:
        painter.drawEllipse(square);
        break;
    case DueStateDelegate::Mark::Ring:
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square.adjusted(1, 1, -1, -1));
        break;
    case DueStateDelegate::Mark::Question: {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(qRound(square.height() * 1.6));
        painter.setFont(font);
        painter.drawText(square.adjusted(-2, -4, 2, 4), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case DueStateDelegate::Mark::None:
        break;
    }
    painter.restore();
}

} // namespace

DueStateDelegate::DueStateDelegate(const Clock& clock, QObject* parent)
    : RecordDelegate(parent), clock_(clock) {
}

DueStateDelegate::Look DueStateDelegate::lookOf(DueState state) {
    // Each colour keeps a contrast of at least 4.5:1 on both stripes of the list.
    switch (state) {
    case DueState::Overdue:
        return {QColor(176, 0, 32), true, Mark::Triangle};
    case DueState::Today:
        return {QColor(158, 66, 0), true, Mark::Dot};
    case DueState::Soon:
        return {QColor(0, 84, 166), false, Mark::Ring};
    case DueState::NeverFound:
        return {QColor(112, 48, 160), false, Mark::Question};
    case DueState::Later:
        break;
    }
    return {QColor(Qt::black), false, Mark::None};
}

DueReading DueStateDelegate::readingOf(const QModelIndex& index, const QDate& today) const {
    const QModelIndex moldingDate = index.siblingAtColumn(columnIndex(Column::MoldingDate));
    return readDueState(index.data(RecordTable::GbkRole).toByteArray(),
                        moldingDate.data(RecordTable::GbkRole).toByteArray(), today);
}

DueState DueStateDelegate::stateOf(const QModelIndex& index) const {
    return readingOf(index, clock_.currentDateTime().date()).state;
}

void DueStateDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    RecordDelegate::initStyleOption(option, index);
    const Look look = lookOf(stateOf(index));
    if (look.bold) {
        option->font.setBold(true);
        option->fontMetrics = QFontMetrics(option->font);
    }
    option->palette.setColor(QPalette::Text, look.colour);
}

void DueStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const Look look = lookOf(stateOf(index));
    if (look.mark == Mark::None) {
        RecordDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem text(option);
    text.rect.setLeft(option.rect.left() + markRoom(option));
    RecordDelegate::paint(painter, text, index);
    const int size = markSize(option);
    const QRectF square(option.rect.left() + 2, option.rect.center().y() - size / 2.0 + 0.5, size,
                        size);
    drawMark(*painter, look.mark, look.colour, square);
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
