#pragma once

#include "interfaces/date_time.h"

#include <QByteArrayView>
#include <QDateTime>

#include <optional>

// A local wall-clock moment to the second, counted from the start of Julian day 0: what the
// clock shows, with no time zone. Windows are stepped and compared in it without a trip
// through the system's zone rules, which reading a large register's windows would feel.
using WallSeconds = qint64;

WallSeconds wallSeconds(const QDate& date, const QTime& time);
WallSeconds wallSeconds(const DateTime& moment);
QDate wallDate(WallSeconds moment);
QTime wallTime(WallSeconds moment);

// The test ages and the tolerance around each that the concrete test standard allows
// (GB/T 50081-2019): an age between two listed ones takes the tolerance of the listed age
// below it, so that no window is wider than the standard's; none for an age below one day.
std::optional<int> toleranceMinutes(int ageDays);

// The age in days that an age cell holds: a whole number, in ASCII or full-width digits, with
// blanks around it and 天 or d after it or not. None for any other text: 600℃·d is a sum of
// temperatures, not 600 days.
std::optional<int> ageInDays(QByteArrayView ageCell);

// The hours within which a specimen's test counts: the age moment (the molding moment plus the
// age in days, on the calendar) less and plus the tolerance for the age, both ends included.
// Where there is none, why.
class TestWindow {
public:
    enum class Missing {
        None,
        // The molding-date cell begins with no date.
        MoldingDate,
        // A date, but no hour after it.
        Hour,
        // No age in days, or an age below one day.
        Age,
        // The due-date cell names another day than the age moment: the row's due state keeps
        // to its due date, which the window would contradict.
        OtherDueDay,
    };
    // Where the moment stands against the window.
    enum class Stand { Ahead, Open, Closed };

    // No window: the molding date is not read.
    TestWindow() : TestWindow(Missing::MoldingDate) {}
    static TestWindow absent(Missing why) { return TestWindow(why); }
    TestWindow(WallSeconds molded, WallSeconds start, WallSeconds end)
        : missing_(Missing::None), molded_(molded), start_(start), end_(end) {}

    bool exists() const { return missing_ == Missing::None; }
    Missing missing() const { return missing_; }

    // Local times; invalid where there is no window.
    QDateTime start() const;
    QDateTime end() const;
    // The day of the age moment.
    QDate ageDay() const;

    WallSeconds moldedSeconds() const { return molded_; }
    WallSeconds startSeconds() const { return start_; }
    WallSeconds endSeconds() const { return end_; }
    Stand standAt(WallSeconds now) const {
        return now < start_ ? Stand::Ahead : now <= end_ ? Stand::Open : Stand::Closed;
    }
    // The first moment after `now` at which the stand changes; none once closed.
    std::optional<WallSeconds> nextChangeAfter(WallSeconds now) const;

private:
    explicit TestWindow(Missing why) : missing_(why) {}
    QDateTime local(WallSeconds moment) const;

    Missing missing_;
    WallSeconds molded_ = 0;
    WallSeconds start_ = 0;
    WallSeconds end_ = 0;
};

TestWindow testWindow(QByteArrayView moldingDateCell, QByteArrayView ageCell);
