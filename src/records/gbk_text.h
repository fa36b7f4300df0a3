#pragma once

#include <QByteArray>
#include <QString>
#include <QSysInfo>

// The program keeps every text as GBK bytes: the double-byte characters of code page 936
// and ASCII, the same on every system, so that a register written on one reads the same on
// another. These are the only crossings to and from Qt's Unicode strings.

// What stands in the bytes for a character that GBK cannot hold, so that such text is refused
// before it reaches the store: no GBK text holds the byte 0xFF, and as a pair the store
// file's reader, which steps over every byte of 0x80 or above with the byte after it, still
// finds a separator that follows.
inline constexpr char kNotGbkByte = '\xFF';
inline constexpr QByteArrayView kNotGbk = "\xFF\xFF";

// Each character as its GBK bytes, or as kNotGbk where GBK lacks it.
QByteArray toGbk(QStringView text);
// Never fails: a byte that begins no character shows as U+FFFD, and the bytes after it are
// read afresh; kNotGbk shows as one U+FFFD.
QString fromGbk(QByteArrayView bytes);

// A cell's text as the views show it: fromGbk, and a zero byte as the mark ␀ rather than as
// nothing, or as the end of the text where it goes on.
QString shownFromGbk(QByteArrayView bytes);

// The characters of the text that GBK lacks, which toGbk writes as kNotGbk: each once, in the
// order they first appear.
QString charactersGbkLacks(QStringView text);

// UTF-8 text, a leading byte-order mark dropped: for a store file that another program has
// saved in UTF-8.
QString textFromUtf8(QByteArrayView utf8);
// The same as the program's GBK bytes.
QByteArray gbkFromUtf8(QByteArrayView utf8);

// UTF-16 text in the given byte order, a leading byte-order mark dropped: for a store file
// that another program has saved as "Unicode". A byte left over at the end becomes a
// replacement character.
QString textFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder);
// The same as GBK bytes.
QByteArray gbkFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder);
