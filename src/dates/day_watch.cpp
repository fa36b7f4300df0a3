#include "dates/day_watch.h"

#include <algorithm>

namespace {

// Never sooner than a second: a midnight that a daylight-saving change skips must not spin.
constexpr qint64 kShortestWait = 1000;
constexpr qint64 kLongestWait = 60'000;

} // namespace

DayWatch::DayWatch(const Clock& clock, std::function<void()> onNewDay)
    : clock_(clock), onNewDay_(std::move(onNewDay)), day_(clock.currentDateTime().date()) {
    // A coarse timer may fire a twentieth of its interval early.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    arm();
}

qint64 DayWatch::msecsUntilNextLook(const DateTime& now) {
    // Local time, so that a day of a daylight-saving change is as long as it is.
    const QDateTime moment(now.date(), QTime(now.hour, now.minute, now.second));
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    return std::clamp<qint64>(moment.msecsTo(midnight), kShortestWait, kLongestWait);
}

void DayWatch::look() {
    const QDate today = clock_.currentDateTime().date();
    if (today != day_) {
        day_ = today;
        onNewDay_();
    }
    arm();
}

void DayWatch::arm() {
    timer_.start(static_cast<int>(msecsUntilNextLook(clock_.currentDateTime())));
}
