#include "records/gbk_code_page.h"

bool isDoubleByteGbk(QByteArrayView bytes) {
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80)
            continue;
        if (!isGbkLeadByte(byte) || at + 1 == bytes.size() ||
            !isGbkTrailByte(static_cast<unsigned char>(bytes[at + 1])))
            return false;
        ++at;
    }
    return true;
}

#ifdef Q_OS_WIN

#include <windows.h>

namespace {

constexpr UINT kCodePage = 936;

} // namespace

std::optional<QString> decodeCodePage936(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    // Not 0x80, and not 0xFF, which some versions of the code page read as a private-use
    // character.
    if (!isDoubleByteGbk(bytes))
        return std::nullopt;
    const int size = int(bytes.size());
    const int length =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

std::optional<QByteArray> encodeCodePage936(QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = int(text.size());
    // No best fit: a character the code page lacks is not written as a look-alike.
    BOOL lacking = FALSE;
    const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0,
                                           nullptr, &lacking);
    if (length <= 0 || lacking)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), length, nullptr,
                        nullptr);
    // The euro sign, which would be 0x80; some versions write U+F8F5 as 0xFF.
    if (!isDoubleByteGbk(bytes))
        return std::nullopt;
    return bytes;
}

#else

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Where code page 936 and Qt's GB18030 converter read the same two bytes as different
// characters: the codes that the code page maps to private-use characters where GB18030
// has since given them standard ones. Found by reading every two-byte sequence with both
// converters. Each run maps consecutive codes (0x7F is no second byte) to consecutive
// characters.
struct MendedRun {
    quint16 firstCode;
    quint16 lastCode;
    char16_t firstCharacter;
};

constexpr MendedRun kMendedRuns[] = {
    {0xA2E3, 0xA2E3, 0xE76C}, {0xA8BC, 0xA8BC, 0xE7C7}, {0xA8BF, 0xA8BF, 0xE7C8},
    {0xA989, 0xA995, 0xE7E7}, {0xFE50, 0xFE50, 0xE815}, {0xFE54, 0xFE58, 0xE819},
    {0xFE5A, 0xFE60, 0xE81F}, {0xFE62, 0xFE65, 0xE827}, {0xFE68, 0xFE6B, 0xE82D},
    {0xFE6E, 0xFE75, 0xE833}, {0xFE77, 0xFE7D, 0xE83C}, {0xFE80, 0xFE8F, 0xE844},
    {0xFE92, 0xFE9F, 0xE856},
};

// The runs never cross 0x7F as a second byte, so a run's codes step by one.
std::optional<char16_t> mendedCharacter(quint16 code) {
    for (const MendedRun& run : kMendedRuns) {
        if (code >= run.firstCode && code <= run.lastCode)
            return char16_t(run.firstCharacter + (code - run.firstCode));
    }
    return std::nullopt;
}

std::optional<quint16> mendedCode(char16_t character) {
    for (const MendedRun& run : kMendedRuns) {
        const int offset = int(character) - int(run.firstCharacter);
        if (offset >= 0 && offset <= run.lastCode - run.firstCode)
            return quint16(run.firstCode + offset);
    }
    return std::nullopt;
}

QByteArray codeBytes(quint16 code) {
    const char bytes[] = {char(code >> 8), char(code & 0xFF)};
    return QByteArray(bytes, 2);
}

// Qt's converter on a stretch that holds no mended code. Besides GBK it reads GB18030's
// four-byte sequences, which the caller has kept out.
std::optional<QString> decodeUnmended(QByteArrayView bytes) {
    // One converter, kept: opening one costs more than decoding a cell, and an export decodes
    // every cell of the register.
    thread_local QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    decoder.resetState();
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Qt's converter on a stretch that holds no character of a mended code. Fails where it
// writes a character as four bytes (none of them is in the code page) or as a mended code
// (GB18030's standard character for it, which the code page lacks).
std::optional<QByteArray> encodeUnmended(QStringView text) {
    QStringEncoder encoder("GB18030", QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (!isGbkLeadByte(lead) || at + 1 >= bytes.size() ||
            !isGbkTrailByte(static_cast<unsigned char>(bytes[at + 1])) ||
            mendedCharacter(quint16(lead << 8 | static_cast<unsigned char>(bytes[at + 1]))))
            return std::nullopt;
        at += 2;
    }
    return bytes;
}

} // namespace

std::optional<QString> decodeCodePage936(QByteArrayView bytes) {
    if (!isDoubleByteGbk(bytes))
        return std::nullopt;
    QString text;
    qsizetype stretch = 0;
    const auto endStretch = [&](qsizetype at) {
        if (at == stretch)
            return true;
        const std::optional<QString> part = decodeUnmended(bytes.sliced(stretch, at - stretch));
        if (part)
            text += *part;
        return part.has_value();
    };
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const auto code = quint16(lead << 8 | static_cast<unsigned char>(bytes[at + 1]));
        if (const std::optional<char16_t> mended = mendedCharacter(code)) {
            if (!endStretch(at))
                return std::nullopt;
            text += QChar(*mended);
            stretch = at + 2;
        }
        at += 2;
    }
    if (!endStretch(bytes.size()))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> encodeCodePage936(QStringView text) {
    QByteArray bytes;
    qsizetype stretch = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const std::optional<quint16> mended =
            at < text.size() ? mendedCode(text[at].unicode()) : std::nullopt;
        if (at < text.size() && !mended)
            continue;
        if (at > stretch) {
            const std::optional<QByteArray> part =
                encodeUnmended(text.sliced(stretch, at - stretch));
            if (!part)
                return std::nullopt;
            bytes += *part;
        }
        if (mended)
            bytes += codeBytes(*mended);
        stretch = at + 1;
    }
    return bytes;
}

#endif
