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

} // namespace

QByteArray toGbk(QStringView text) {
    if (std::optional<QByteArray> whole = encodeCodePage936(text))
        return *std::move(whole);
    // Some character is not in the code page: each one on its own, a surrogate pair as one.
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype size =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const std::optional<QByteArray> one = encodeCodePage936(text.sliced(at, size));
        bytes += one ? *one : kNotGbk.toByteArray();
        at += size;
    }
    return bytes;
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

QByteArray gbkFromUtf8(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    return toGbk(QString(decoder.decode(utf8)));
}

QByteArray gbkFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder) {
    QStringDecoder decoder(byteOrder == QSysInfo::BigEndian ? QStringDecoder::Utf16BE
                                                            : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless);
    return toGbk(QString(decoder.decode(utf16)));
}
