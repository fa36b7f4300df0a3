#pragma once

#include <QByteArray>
#include <QString>

// The program keeps every text as GBK bytes. These two are the only crossings to and
// from Qt's Unicode strings; GB18030 keeps every GBK text's bytes and still stores a
// character that GBK lacks.
QByteArray toGbk(QStringView text);
QString fromGbk(QByteArrayView bytes);

// UTF-8 text, a leading byte-order mark dropped, as the program's GBK bytes: for a store
// file that another program has saved in UTF-8.
QByteArray gbkFromUtf8(QByteArrayView utf8);
