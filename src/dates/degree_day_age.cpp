#include "dates/degree_day_age.h"

#include "dates/text_forms.h"

namespace {

// GBK bytes of ℃, °, the middle dot ·, 度 and 日.
constexpr QByteArrayView kCelsius = "\xA1\xE6";
constexpr QByteArrayView kDegree = "\xA1\xE3";
constexpr QByteArrayView kMiddleDot = "\xA1\xA4";
constexpr QByteArrayView kDu = "\xB6\xC8";
constexpr QByteArrayView kRi = "\xC8\xD5";

class Reader {
public:
    explicit Reader(QByteArrayView text) : text_(text) {}

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }
    bool take(QByteArrayView piece) {
        if (!text_.sliced(at_).startsWith(piece))
            return false;
        at_ += piece.size();
        return true;
    }
    // The lower-case ASCII letter or its capital.
    bool takeLetter(char lower) {
        const char upper = static_cast<char>(lower - 'a' + 'A');
        return take(QByteArrayView(&lower, 1)) || take(QByteArrayView(&upper, 1));
    }
    // The digits at the reader, as a number no larger than the largest total; -1 where there
    // are none or too many.
    qint32 takeNumber() {
        qint64 value = -1;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (text_[at_] - '0');
            if (value > kLargestDegreeDayTotal)
                return -1;
            ++at_;
        }
        return static_cast<qint32>(value);
    }

private:
    QByteArrayView text_;
    qsizetype at_ = 0;
};

// ℃·d, ℃d, °C·d (the dot may be ·, . or *, with blanks about it), or 度日.
bool takeUnit(Reader& reader) {
    if (reader.take(kDu))
        return reader.take(kRi);
    if (!reader.take(kCelsius) && !(reader.take(kDegree) && reader.takeLetter('c')))
        return false;
    reader.skipBlanks();
    if (reader.take(kMiddleDot) || reader.take(".") || reader.take("*"))
        reader.skipBlanks();
    return reader.takeLetter('d');
}

} // namespace

qint32 degreeDayTotal(QByteArrayView ageText) {
    // Every unit holds one of these, which folding leaves as they are: the ages in days of a
    // large register are passed over without a copy.
    if (!ageText.contains(kCelsius) && !ageText.contains(kDegree) && !ageText.contains(kDu))
        return 0;
    const QByteArray folded = foldFullWidth(ageText.toByteArray());
    Reader reader(folded);
    reader.skipBlanks();
    const qint32 total = reader.takeNumber();
    if (total <= 0)
        return 0;
    reader.skipBlanks();
    return takeUnit(reader) ? total : 0;
}
