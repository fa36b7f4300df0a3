#include "ui/due_state_delegate.h"

#include "ui/due_state_look.h"

#include <QPainter>

namespace {

// The mark's square, as a share of the line height, and the room it takes in front of the text.
int markSize(const QStyleOptionViewItem& option) {
    return option.fontMetrics.height() * 2 / 5;
}

// The text keeps its own margin behind the mark.
int markRoom(const QStyleOptionViewItem& option) {
    return markSize(option) + 1;
}

void drawMark(QPainter& painter, DueMark mark, const QColor& colour, const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(colour);
    switch (mark) {
    case DueMark::Triangle:
        painter.drawPolygon(QPolygonF{square.bottomLeft(), square.bottomRight(),
                                      QPointF(square.center().x(), square.top())});
        break;
    case DueMark::Dot:
        painter.drawEllipse(square);
        break;
    case DueMark::Ring:
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square.adjusted(1, 1, -1, -1));
        break;
    case DueMark::Diamond:
        painter.drawPolygon(QPolygonF{QPointF(square.center().x(), square.top()),
                                      QPointF(square.right(), square.center().y()),
                                      QPointF(square.center().x(), square.bottom()),
                                      QPointF(square.left(), square.center().y())});
        break;
    case DueMark::Question: {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(qRound(square.height() * 1.6));
        painter.setFont(font);
        painter.drawText(square.adjusted(-2, -4, 2, 4), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case DueMark::None:
        break;
    }
    painter.restore();
}

} // namespace

void DueStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const DueStateLook look = dueStateLookOf(index);
    if (look.mark == DueMark::None) {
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
