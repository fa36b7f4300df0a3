#include "records/editor_text.h"

#include "records/gbk_text.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView kUtf16LittleEndianMark = "\xFF\xFE";
constexpr QByteArrayView kUtf16BigEndianMark = "\xFE\xFF";

// Valid UTF-8 with a character beyond ASCII: GBK text practically never is, as the second byte
// of almost every GBK character cannot follow its first in UTF-8.
bool isUtf8Text(QByteArrayView text) {
    if (text.startsWith(kUtf8ByteOrderMark))
        return true;
    const auto beyondAscii = std::find_if(text.begin(), text.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    return beyondAscii != text.end() && text.sliced(beyondAscii - text.begin()).isValidUtf8();
}

} // namespace

QByteArray editorTextAsGbk(QByteArrayView bytes) {
    // Neither mark can start GBK text: 0xFF is no GBK byte at all.
    if (bytes.startsWith(kUtf16LittleEndianMark))
        return gbkFromUtf16(bytes, QSysInfo::LittleEndian);
    if (bytes.startsWith(kUtf16BigEndianMark))
        return gbkFromUtf16(bytes, QSysInfo::BigEndian);
    if (isUtf8Text(bytes))
        return gbkFromUtf8(bytes);
    return bytes.toByteArray();
}

QList<QByteArrayView> editorLines(QByteArrayView text) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.append(text.sliced(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}
