// Writes what the GBK seam makes of every one- and two-byte sequence and of every Unicode
// character, one line each: run on two systems, the outputs must be the same file.
#include "records/gbk_text.h"

#include <cstdio>

namespace {

void writeDecoded(const QByteArray& bytes) {
    std::printf("D %s %s\n", bytes.toHex().constData(),
                fromGbk(bytes).toUtf8().toHex().constData());
}

} // namespace

int main() {
    for (int first = 0; first < 0x100; ++first) {
        const QByteArray one(1, char(first));
        writeDecoded(one);
        for (int second = 0; first >= 0x80 && second < 0x100; ++second) {
            const char two[] = {char(first), char(second)};
            writeDecoded(QByteArray(two, 2));
        }
    }
    for (char32_t character = 0; character <= 0x10FFFF; ++character) {
        // Not QString::fromUcs4, which would drop U+FEFF as a byte-order mark; a lone
        // surrogate stays as it is.
        const char16_t pair[] = {QChar::highSurrogate(character), QChar::lowSurrogate(character)};
        const QString text = QChar::requiresSurrogates(character)
                                 ? QString::fromUtf16(pair, 2)
                                 : QString(QChar(char16_t(character)));
        std::printf("E %06x %s\n", unsigned(character), toGbk(text).toHex().constData());
    }
    return 0;
}
