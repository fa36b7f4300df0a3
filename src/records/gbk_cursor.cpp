#include "records/gbk_cursor.h"

#include <algorithm>

namespace {

// GBK bytes of the full-width blank, and the lead byte of the full-width digits ０ (A3 B0) to
// ９ (A3 B9).
constexpr QByteArrayView kWideBlank = "\xA1\xA1";
constexpr unsigned char kWideDigitLead = 0xA3;
constexpr unsigned char kWideZeroTrail = 0xB0;

} // namespace

bool GbkCursor::take(QByteArrayView word) {
    if (!rest().startsWith(word))
        return false;
    at_ += word.size();
    return true;
}

bool GbkCursor::takeAny(const QList<QByteArray>& choices) {
    return std::any_of(choices.begin(), choices.end(),
                       [this](const QByteArray& word) { return take(word); });
}

bool GbkCursor::skipBlanks() {
    const qsizetype from = at_;
    while (take(" ") || take("\t") || take(kWideBlank)) {
    }
    return at_ > from;
}

std::optional<int> GbkCursor::takeAsciiDigit() {
    if (atEnd() || text_[at_] < '0' || text_[at_] > '9')
        return std::nullopt;
    return text_[at_++] - '0';
}

std::optional<int> GbkCursor::takeDigit() {
    if (const std::optional<int> digit = takeAsciiDigit())
        return digit;
    const QByteArrayView ahead = rest();
    if (ahead.size() < 2 || static_cast<unsigned char>(ahead[0]) != kWideDigitLead)
        return std::nullopt;
    const int value = static_cast<unsigned char>(ahead[1]) - kWideZeroTrail;
    if (value < 0 || value > 9)
        return std::nullopt;
    at_ += 2;
    return value;
}
