#include "records/text_encoding.h"

#include "records/gbk_text.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView kUtf16LittleEndianMark = "\xFF\xFE";
constexpr QByteArrayView kUtf16BigEndianMark = "\xFE\xFF";

// GBK text practically never is UTF-8, as the second byte of almost every GBK character
// cannot follow its first in UTF-8.
bool isUtf8Text(QByteArrayView text) {
    if (text.startsWith(kUtf8ByteOrderMark))
        return true;
    const auto beyondAscii = std::find_if(text.begin(), text.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    return beyondAscii != text.end() && text.sliced(beyondAscii - text.begin()).isValidUtf8();
}

} // namespace

TextEncoding textEncoding(QByteArrayView text) {
    if (text.startsWith(kUtf16LittleEndianMark))
        return TextEncoding::Utf16LittleEndian;
    if (text.startsWith(kUtf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    return isUtf8Text(text) ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

QString unicodeTextFrom(QByteArrayView text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return textFromUtf8(text);
    case TextEncoding::Utf16LittleEndian:
        return textFromUtf16(text, QSysInfo::LittleEndian);
    case TextEncoding::Utf16BigEndian:
        return textFromUtf16(text, QSysInfo::BigEndian);
    case TextEncoding::Gbk:
        break;
    }
    return {};
}

QByteArray gbkTextFrom(QByteArrayView text, TextEncoding encoding) {
    return encoding == TextEncoding::Gbk ? QByteArray() : toGbk(unicodeTextFrom(text, encoding));
}

QByteArray textAsGbk(QByteArrayView text) {
    const TextEncoding encoding = textEncoding(text);
    return encoding == TextEncoding::Gbk ? text.toByteArray() : gbkTextFrom(text, encoding);
}
