#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program writes its text files in GBK; an editor may have saved one again in another
// encoding. Every text file the program reads is read through this rule: the store file, the
// deletion log, the lab's calendar and the temperature record.
enum class TextEncoding { Gbk, Utf8, Utf16LittleEndian, Utf16BigEndian };

// UTF-16 when the text starts with its byte-order mark (neither mark can start GBK text:
// 0xFF is no GBK byte at all); UTF-8 when it starts with its mark, or is valid UTF-8 and holds
// a character beyond ASCII; GBK otherwise.
TextEncoding textEncoding(QByteArrayView text);

// The text's characters, a byte-order mark dropped; empty for GBK text.
QString unicodeTextFrom(QByteArrayView text, TextEncoding encoding);

// The text as the program's GBK bytes, a byte-order mark dropped; each character that GBK
// lacks as kNotGbk. Empty for GBK text, which is read as it is.
QByteArray gbkTextFrom(QByteArrayView text, TextEncoding encoding);

// The text as the program's GBK bytes, in whichever encoding it was saved: GBK text as it is.
QByteArray textAsGbk(QByteArrayView text);
