#pragma once

#include <QByteArray>
#include <QString>

// The program keeps every text as GBK bytes: code page 936, the same on every system, so
// that a register written on one reads the same on another. These are the only crossings to
// and from Qt's Unicode strings.

// A byte that no GBK text holds: it stands in the bytes for a character that code page 936
// cannot hold, so that such text is refused before it reaches the store.
inline constexpr char kNotGbkByte = '\xFF';

// Each character as its code page 936 bytes, or as kNotGbkByte where the code page lacks it.
QByteArray toGbk(QStringView text);
// Never fails: a byte that begins no character of the code page shows as U+FFFD, and the
// bytes after it are read afresh.
QString fromGbk(QByteArrayView bytes);

// UTF-8 text, a leading byte-order mark dropped, as the program's GBK bytes: for a store
// file that another program has saved in UTF-8.
QByteArray gbkFromUtf8(QByteArrayView utf8);
