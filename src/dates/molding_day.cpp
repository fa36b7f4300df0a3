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

    // The mark between the numbers of a typed date, passed over: '-', '/' or '.', in ASCII
    // or full-width; -1, staying put, where none is.
    int dateMark() {
        for (const char mark : {'-', '/', '.'}) {
            if (takeAscii(mark))
                return mark;
        }
        if (take("\xA3\xAD"))
            return '-';
        if (take("\xA3\xAF"))
            return '/';
        if (take("\xA3\xAE"))
            return '.';
        return -1;
    }

    // The time of day that may follow the date, after blanks: 16时, 16时30分, 16时30分5秒,
    // 16点, 16点30分, 16点半, 16:30, 16:30:05 (a full-width colon too). Null where no hour
    // follows, or where the numbers make no time of day.
    QTime timeOfDay() {
        skipBlanks();
        const int hour = number(2);
        if (hour < 0)
            return {};
        int minute = 0;
        int second = 0;
        if (take(kHourChar) || take(kClockHourChar)) {
            if (take(kHalfChar)) {
                minute = 30;
            } else if (const int minutes = number(2); minutes >= 0) {
                minute = minutes;
                if (take(kMinuteChar)) {
                    if (const int seconds = number(2); seconds >= 0)
                        second = seconds;
                }
            }
        } else if (colon()) {
            minute = number(2);
            if (minute < 0)
                return {};
            if (colon()) {
                second = number(2);
                if (second < 0)
                    return {};
            }
        } else {
            return {};
        }
        return QTime::isValid(hour, minute, second) ? QTime(hour, minute, second) : QTime();
    }

private:
    // GBK bytes of 时, 点, 半 and 分.
    static constexpr char kHourChar[] = "\xCA\xB1";
    static constexpr char kClockHourChar[] = "\xB5\xE3";
    static constexpr char kHalfChar[] = "\xB0\xEB";
    static constexpr char kMinuteChar[] = "\xB7\xD6";

    bool takeAscii(char character) {
        if (at_ >= text_.size() || text_[at_] != character)
            return false;
        ++at_;
        return true;
    }

    bool colon() { return takeAscii(':') || take("\xA3\xBA"); }

    // The digit here, passed over; -1, staying put, where none is.
    int digitHere() { return takeDigit(text_, at_); }

    QByteArrayView text_;
    qsizetype at_ = 0;
};

} // namespace

MoldingDay readMoldingDay(QByteArrayView moldingDateText) {
    DateReader reader(moldingDateText);
    reader.skipBlanks();
    const int year = reader.number(4);
    if (year < kFirstYear || year > kLastYear)
        return {};
    int month = -1;
    int day = -1;
    if (reader.take(kYearChar)) {
        month = reader.number(2);
        if (month < 0 || !reader.take(kMonthChar))
            return {year, {}, {}};
        day = reader.number(2);
        if (day < 0 || !reader.take(kDayChar))
            return {year, {}, {}};
    } else {
        // 2026-3-1, 2026/3/1, 2026.3.1: one mark between the three numbers, the same twice.
        const int mark = reader.dateMark();
        if (mark < 0)
            return {};
        month = reader.number(2);
        if (month < 0 || reader.dateMark() != mark)
            return {};
        day = reader.number(2);
        if (day < 0)
            return {};
    }
    if (!QDate::isValid(year, month, day))
        return {year, {}, {}};
    return {year, QDate(year, month, day), reader.timeOfDay()};
}
