#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Code page 936 through the system's own converter: the Win32 one on Windows, elsewhere Qt's
// GB18030 one mended where it differs from the code page. Each answers for a whole text and
// gives nothing when a single byte or character falls outside the code page; gbk_text.h
// builds its per-character answers on them.
// A character of the code page is one byte below 0x80 or 0x80 itself, or a lead byte and a
// trail byte.
constexpr bool isGbkLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
constexpr bool isGbkTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

std::optional<QString> decodeCodePage936(QByteArrayView bytes);
std::optional<QByteArray> encodeCodePage936(QStringView text);
