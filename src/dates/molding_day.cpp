#include "dates/molding_day.h"

#include "dates/text_forms.h"

namespace {

// The years the clock can give.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Walks a GBK text from its start. Allocates nothing: the due states read the molding date
// of every row of a register.
class DateReader {
public:
    explicit DateReader(QByteArrayView text) : text_(text) {}

    // Blanks and tabs, and the ideographic space that a Chinese input method types.
    void skipBlanks() {
        while (at_ < text_.size()) {
            if (text_[at_] == ' ' || text_[at_] == '\t')
                ++at_;
            else if (take("\xA1\xA1"))
                continue;
            else
                return;
        }
    }

    // A number of at most the given digits once its leading zeros are dropped, in ASCII or
    // full-width digits; -1 where there is no digit or more than that.
    int number(int maxDigits) {
        int value = 0;
        int digits = 0;
        bool found = false;
        for (int digit = digitHere(); digit >= 0; digit = digitHere()) {
            found = true;
            if (value == 0 && digit == 0)
                continue;
            if (++digits > maxDigits)
                return -1;
            value = value * 10 + digit;
        }
        return found ? value : -1;
    }

    // Passes over the two-byte character where it stands here.
    bool take(const char (&character)[3]) {
        if (at_ + 1 >= text_.size() || text_[at_] != character[0] || text_[at_ + 1] != character[1])
            return false;
        at_ += 2;
        return true;
    }

private:
    // The digit here, passed over; -1, staying put, where none is. Full-width digits are
    // A3 B0 to A3 B9.
    int digitHere() {
        if (at_ >= text_.size())
            return -1;
        const char byte = text_[at_];
        if (byte >= '0' && byte <= '9') {
            ++at_;
            return byte - '0';
        }
        if (at_ + 1 < text_.size() && static_cast<unsigned char>(byte) == 0xA3) {
            const auto trail = static_cast<unsigned char>(text_[at_ + 1]);
            if (trail >= 0xB0 && trail <= 0xB9) {
                at_ += 2;
                return trail - 0xB0;
            }
        }
        return -1;
    }

    QByteArrayView text_;
    qsizetype at_ = 0;
};

} // namespace

MoldingDay readMoldingDay(QByteArrayView moldingDateText) {
    DateReader reader(moldingDateText);
    reader.skipBlanks();
    const int year = reader.number(4);
    if (year < kFirstYear || year > kLastYear || !reader.take(kYearChar))
        return {};
    const int month = reader.number(2);
    if (month < 0 || !reader.take(kMonthChar))
        return {year, {}};
    const int day = reader.number(2);
    if (day < 0 || !reader.take(kDayChar) || !QDate::isValid(year, month, day))
        return {year, {}};
    return {year, QDate(year, month, day)};
}
