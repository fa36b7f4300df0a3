#pragma once

#include <QByteArray>
#include <QString>
#include <QSysInfo>

// The program keeps every text as GBK bytes. These two are the only crossings to and
// from Qt's Unicode strings; GB18030 keeps every GBK text's bytes and still stores a
// character that GBK lacks.
QByteArray toGbk(QStringView text);
QString fromGbk(QByteArrayView bytes);

// UTF-8 text, a leading byte-order mark dropped, as the program's GBK bytes: for a store
// file that another program has saved in UTF-8.
QByteArray gbkFromUtf8(QByteArrayView utf8);

// UTF-16 text in the given byte order, a leading byte-order mark dropped, as GBK bytes: for
// a store file that another program has saved as "Unicode". A byte left over at the end
// becomes a replacement character.
QByteArray gbkFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder);
