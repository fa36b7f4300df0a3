#include "dates/day_watch.h"

#include <algorithm>

namespace {

// Never sooner than a second: a midnight that a daylight-saving change skips must not spin.
constexpr qint64 kShortestWait = 1000;
constexpr qint64 kLongestWait = 60'000;

} // namespace

DayWatch::DayWatch(const Clock& clock, std::function<void()> onNewDay, NextMoment nextMoment,
                   std::function<void()> onMoment)
    : clock_(clock), onNewDay_(std::move(onNewDay)), nextMoment_(std::move(nextMoment)),
      onMoment_(std::move(onMoment)), day_(clock.currentDateTime().date()) {
    // A coarse timer may fire a twentieth of its interval early.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    rearm();
}

qint64 DayWatch::msecsUntilNextLook(const DateTime& now, std::optional<WallSeconds> awaited) {
    // Local time, so that a day of a daylight-saving change is as long as it is.
    const QDateTime moment(now.date(), QTime(now.hour, now.minute, now.second));
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    qint64 wait = moment.msecsTo(midnight);
    if (awaited)
        wait = std::min(wait, (*awaited - wallSeconds(now)) * 1000);
    return std::clamp<qint64>(wait, kShortestWait, kLongestWait);
}

void DayWatch::look() {
    const DateTime now = clock_.currentDateTime();
    if (now.date() != day_) {
        day_ = now.date();
        onNewDay_();
    } else if (awaited_ && wallSeconds(now) >= *awaited_) {
        onMoment_();
    }
    rearm();
}

void DayWatch::rearm() {
    const DateTime now = clock_.currentDateTime();
    awaited_ = nextMoment_ ? nextMoment_(wallSeconds(now)) : std::nullopt;
    timer_.start(static_cast<int>(msecsUntilNextLook(now, awaited_)));
}
