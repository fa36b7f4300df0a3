#include "ui/due_mark.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {

void drawMark(QPainter& painter, DueMark mark, const QColor& colour, const QRectF& square) {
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
}

} // namespace

QPixmap dueMarkPixmap(DueMark mark, const QColor& colour, const QFont& font) {
    const int lineHeight = QFontMetrics(font).height();
    const int size = lineHeight * 2 / 5;
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(size + 2, lineHeight) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    drawMark(painter, mark, colour, QRectF(1, (lineHeight - size) / 2.0 + 0.5, size, size));
    return pixmap;
}
