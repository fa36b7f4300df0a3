#include "dates/test_window.h"

#include "dates/molding_day.h"
#include "dates/text_forms.h"

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// The first age each tolerance holds from, in days, and the tolerance in minutes.
struct Tolerance {
    int fromAge;
    int minutes;
};
constexpr Tolerance kTolerances[] = {
    {1, 30}, {3, 2 * 60}, {7, 6 * 60}, {28, 20 * 60}, {56, 24 * 60}, {84, 48 * 60},
};

// More days than any calendar the clock reads needs.
constexpr int kMostAgeDigits = 7;

class AgeReader {
public:
    explicit AgeReader(QByteArrayView text) : text_(text) {}

    std::optional<int> days() {
        skipBlanks();
        int value = 0;
        int digits = 0;
        for (int digit = digitHere(); digit >= 0; digit = digitHere()) {
            if (++digits > kMostAgeDigits)
                return std::nullopt;
            value = value * 10 + digit;
        }
        if (digits == 0)
            return std::nullopt;
        skipBlanks();
        if (!take("\xCC\xEC") && at_ < text_.size() && (text_[at_] == 'd' || text_[at_] == 'D'))
            ++at_;
        skipBlanks();
        if (at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    bool take(const char (&character)[3]) {
        if (at_ + 1 >= text_.size() || text_[at_] != character[0] || text_[at_ + 1] != character[1])
            return false;
        at_ += 2;
        return true;
    }

    void skipBlanks() {
        while (at_ < text_.size()) {
            if (text_[at_] == ' ' || text_[at_] == '\t')
                ++at_;
            else if (!take("\xA1\xA1"))
                return;
        }
    }

    // The digit here, passed over; -1, staying put, where none is.
    int digitHere() { return takeDigit(text_, at_); }

    QByteArrayView text_;
    qsizetype at_ = 0;
};

} // namespace

WallSeconds wallSeconds(const QDate& date, const QTime& time) {
    return date.toJulianDay() * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

WallSeconds wallSeconds(const DateTime& moment) {
    return wallSeconds(moment.date(), QTime(moment.hour, moment.minute, moment.second));
}

QDate wallDate(WallSeconds moment) {
    return QDate::fromJulianDay(moment / kSecondsPerDay);
}

QTime wallTime(WallSeconds moment) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(moment % kSecondsPerDay) * 1000);
}

std::optional<int> toleranceMinutes(int ageDays) {
    std::optional<int> minutes;
    for (const Tolerance& tolerance : kTolerances) {
        if (ageDays >= tolerance.fromAge)
            minutes = tolerance.minutes;
    }
    return minutes;
}

std::optional<int> ageInDays(QByteArrayView ageCell) {
    return AgeReader(ageCell).days();
}

QDateTime TestWindow::local(WallSeconds moment) const {
    if (!exists())
        return {};
    return QDateTime(wallDate(moment), wallTime(moment));
}

QDateTime TestWindow::start() const {
    return local(start_);
}

QDateTime TestWindow::end() const {
    return local(end_);
}

QDate TestWindow::ageDay() const {
    return exists() ? wallDate((start_ + end_) / 2) : QDate();
}

std::optional<WallSeconds> TestWindow::nextChangeAfter(WallSeconds now) const {
    if (!exists())
        return std::nullopt;
    if (now < start_)
        return start_;
    // Closed from the second after its end: a test at the end itself counts.
    if (now <= end_)
        return end_ + 1;
    return std::nullopt;
}

TestWindow testWindow(QByteArrayView moldingDateCell, QByteArrayView ageCell) {
    const MoldingDay molded = readMoldingDay(moldingDateCell);
    if (molded.day.isNull())
        return TestWindow::absent(TestWindow::Missing::MoldingDate);
    if (molded.time.isNull())
        return TestWindow::absent(TestWindow::Missing::Hour);
    const std::optional<int> age = ageInDays(ageCell);
    const std::optional<int> tolerance = age ? toleranceMinutes(*age) : std::nullopt;
    if (!tolerance)
        return TestWindow::absent(TestWindow::Missing::Age);
    const WallSeconds moldedAt = wallSeconds(molded.day, molded.time);
    const WallSeconds aged = moldedAt + qint64(*age) * kSecondsPerDay;
    return {moldedAt, aged - qint64(*tolerance) * 60, aged + qint64(*tolerance) * 60};
}
