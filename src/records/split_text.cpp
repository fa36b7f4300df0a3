#include "records/split_text.h"

QList<QByteArrayView> splitText(QByteArrayView text, QByteArrayView separator) {
    QList<QByteArrayView> pieces;
    forEachPiece(text, separator, [&pieces](QByteArrayView piece) {
        pieces.append(piece);
        return true;
    });
    return pieces;
}
