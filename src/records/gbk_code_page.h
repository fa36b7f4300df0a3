#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Code page 936 through a converter that holds its table: the Win32 one on Windows, elsewhere
// ICU's, through Qt. Each answers for a whole text and gives nothing when a single byte or
// character falls outside the code page; gbk_text.h builds its per-character answers on them.
// A character is one byte below 0x80, or a lead byte and a trail byte. The code page's one
// single byte above ASCII, 0x80 for the euro sign, is left out: the store file's reader
// takes every byte of 0x80 or above together with the byte after it, so a lone 0x80 before
// a separator would hide it.
constexpr bool isGbkLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
constexpr bool isGbkTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// Every byte of 0x80 or above is a lead byte followed by a trail byte.
bool isDoubleByteGbk(QByteArrayView bytes);

std::optional<QString> decodeCodePage936(QByteArrayView bytes);
std::optional<QByteArray> encodeCodePage936(QStringView text);
