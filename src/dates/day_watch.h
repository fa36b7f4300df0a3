#pragma once

#include "dates/test_window.h"
#include "interfaces/clock.h"

#include <QDate>
#include <QTimer>

#include <functional>
#include <optional>

// Tells when the clock's date has changed while the program runs: looked at on the stroke of
// every local midnight, and at least once a minute, because a timer does not count the time a
// computer sleeps and a midnight slept through must still be caught soon after waking. Tells
// too when a moment that the caller awaits has come, such as the next opening or closing of
// a test window: looked at on its stroke as well.
class DayWatch {
public:
    // The next moment after the one given that the caller awaits, or none.
    using NextMoment = std::function<std::optional<WallSeconds>(WallSeconds now)>;

    DayWatch(const Clock& clock, std::function<void()> onNewDay, NextMoment nextMoment = {},
             std::function<void()> onMoment = {});

    // How long from now until the clock is looked at next.
    static qint64 msecsUntilNextLook(const DateTime& now,
                                     std::optional<WallSeconds> awaited = std::nullopt);

    // Asks afresh for the moment awaited, after what it depends on has changed.
    void rearm();

private:
    void look();

    const Clock& clock_;
    std::function<void()> onNewDay_;
    NextMoment nextMoment_;
    std::function<void()> onMoment_;
    QDate day_;
    std::optional<WallSeconds> awaited_;
    QTimer timer_;
};
