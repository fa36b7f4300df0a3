#include "records/side_file_text.h"

#include "records/gbk_text.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView kUtf16LittleEndianMark = "\xFF\xFE";
constexpr QByteArrayView kUtf16BigEndianMark = "\xFE\xFF";

// As the store file's reader tells UTF-8: the byte-order mark, or valid UTF-8 holding a
// character beyond ASCII, which GBK text practically never is.
bool isUtf8Text(QByteArrayView text) {
    if (text.startsWith(kUtf8ByteOrderMark))
        return true;
    const auto beyondAscii = std::find_if(text.begin(), text.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    return beyondAscii != text.end() && text.sliced(beyondAscii - text.begin()).isValidUtf8();
}

} // namespace

QList<QByteArray> readSideFileLines(QByteArrayView bytes) {
    QByteArray text;
    if (bytes.startsWith(kUtf16LittleEndianMark) || bytes.startsWith(kUtf16BigEndianMark)) {
        text = gbkFromUtf16(bytes, bytes.startsWith(kUtf16BigEndianMark) ? QSysInfo::BigEndian
                                                                         : QSysInfo::LittleEndian);
    } else if (isUtf8Text(bytes)) {
        text = gbkFromUtf8(bytes);
    } else {
        text = bytes.toByteArray();
    }
    // No GBK trail byte is a line feed or a carriage return, so the bytes split as they are,
    // and a line with a broken character ends where its line end stands.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
