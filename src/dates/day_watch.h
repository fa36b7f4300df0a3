#pragma once

#include "interfaces/clock.h"

#include <QDate>
#include <QTimer>

#include <functional>

// Tells when the clock's date has changed while the program runs: looked at on the stroke of
// every local midnight, and at least once a minute, because a timer does not count the time a
// computer sleeps and a midnight slept through must still be caught soon after waking.
class DayWatch {
public:
    DayWatch(const Clock& clock, std::function<void()> onNewDay);

    // How long from now until the date is looked at next.
    static qint64 msecsUntilNextLook(const DateTime& now);

private:
    void look();
    void arm();

    const Clock& clock_;
    std::function<void()> onNewDay_;
    QDate day_;
    QTimer timer_;
};
