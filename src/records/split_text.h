#pragma once

#include <QByteArrayView>
#include <QList>

#include <concepts>
#include <cstring>

// Hands each piece of GBK text between occurrences of separator to take, in order,
// leftmost match first, until take returns false. A byte of 0x80 or above is stepped over
// together with the byte after it, so a separator is never found inside a double-byte
// character. An empty rest after the last separator gives no piece. The pieces are views
// into the text; nothing is allocated, so a reader can split every line of a large file
// without a list per line.
template <std::predicate<QByteArrayView> Take>
void forEachPiece(QByteArrayView text, QByteArrayView separator, Take take) {
    const char* const data = text.data();
    const qsizetype size = text.size();
    const qsizetype sepSize = separator.size();
    qsizetype pieceStart = 0;
    qsizetype scan = 0;
    while (size - scan >= sepSize) {
        // The first byte alone rules out almost every position without a call.
        if (data[scan] == separator[0] &&
            std::memcmp(data + scan, separator.data(), sepSize) == 0) {
            if (!take(text.sliced(pieceStart, scan - pieceStart)))
                return;
            scan += sepSize;
            pieceStart = scan;
        } else if (static_cast<unsigned char>(data[scan]) >= 0x80) {
            if (scan + 1 == size)
                break;
            scan += 2;
        } else {
            ++scan;
        }
    }
    if (pieceStart < size)
        take(text.sliced(pieceStart));
}

// The pieces of forEachPiece, all of them, as a list.
QList<QByteArrayView> splitText(QByteArrayView text, QByteArrayView separator);
