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

namespace {

// ICU's table of code page 936, reached through Qt by ICU's name for it. Not GB18030, whose
// standard characters have replaced private-use ones that the code page keeps, and which
// moves further codes in each revision.
constexpr char kCodePage[] = "windows-936-2000";

} // namespace

std::optional<QString> decodeCodePage936(QByteArrayView bytes) {
    // Not 0x80 and not 0xFF, which the table reads as the euro sign and a private-use
    // character.
    if (!isDoubleByteGbk(bytes))
        return std::nullopt;
    QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> encodeCodePage936(QStringView text) {
    QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    // The euro sign would be 0x80. ICU leaves out a default-ignorable character (U+00AD,
    // U+200B, ...) that the code page lacks; Qt counts that as an error, as Win32 refuses it.
    if (encoder.hasError() || !isDoubleByteGbk(bytes))
        return std::nullopt;
    return bytes;
}

#endif
