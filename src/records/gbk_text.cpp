#include "records/gbk_text.h"

#include "records/gbk_code_page.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// How many bytes the character starting at the given place may take: two where a lead byte
// is followed by a trail byte, else one.
qsizetype unitSize(QByteArrayView bytes, qsizetype at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    return at + 1 < bytes.size() && isGbkLeadByte(lead) &&
                   isGbkTrailByte(static_cast<unsigned char>(bytes[at + 1]))
               ? 2
               : 1;
}

// Hands each character of the text to take with its bytes in the code page, or none where
// the code page lacks it; a surrogate pair is one character.
template <typename Take> void encodeEachCharacter(QStringView text, Take take) {
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype size =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QStringView character = text.sliced(at, size);
        take(character, encodeCodePage936(character));
        at += size;
    }
}

} // namespace

QByteArray toGbk(QStringView text) {
    if (std::optional<QByteArray> whole = encodeCodePage936(text))
        return *std::move(whole);
    // Some character is not in the code page: each one on its own.
    QByteArray bytes;
    encodeEachCharacter(text, [&bytes](QStringView, const std::optional<QByteArray>& one) {
        bytes += one ? *one : kNotGbk.toByteArray();
    });
    return bytes;
}

QString charactersGbkLacks(QStringView text) {
    QString lacked;
    if (encodeCodePage936(text))
        return lacked;
    encodeEachCharacter(text,
                        [&lacked](QStringView character, const std::optional<QByteArray>& one) {
                            if (!one && !lacked.contains(character))
                                lacked += character;
                        });
    return lacked;
}

QString fromGbk(QByteArrayView bytes) {
    // ASCII reads the same in GBK, without a converter: most cells are numbers, and an export
    // decodes every cell of the register.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    if (std::optional<QString> whole = decodeCodePage936(bytes))
        return *std::move(whole);
    // Some byte begins no character: each character on its own, a bad byte as U+FFFD.
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        if (bytes.sliced(at).startsWith(kNotGbk)) {
            text += QChar::ReplacementCharacter;
            at += kNotGbk.size();
            continue;
        }
        const qsizetype size = unitSize(bytes, at);
        if (const std::optional<QString> one = decodeCodePage936(bytes.sliced(at, size))) {
            text += *one;
            at += size;
        } else {
            text += QChar::ReplacementCharacter;
            ++at;
        }
    }
    return text;
}

QString shownFromGbk(QByteArrayView bytes) {
    QString text = fromGbk(bytes);
    if (bytes.contains('\0'))
        text.replace(QChar(u'\0'), QChar(u'\u2400'));
    return text;
}

QString textFromUtf8(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(utf8);
}

QByteArray gbkFromUtf8(QByteArrayView utf8) {
    return toGbk(textFromUtf8(utf8));
}

QString textFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder) {
    QStringDecoder decoder(byteOrder == QSysInfo::BigEndian ? QStringDecoder::Utf16BE
                                                            : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless);
    return decoder.decode(utf16);
}

QByteArray gbkFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder) {
    return toGbk(textFromUtf16(utf16, byteOrder));
}
