#pragma once

#include "interfaces/date_time.h"

// Every reading of "now" goes through a clock, so that tests can fix the date.
//
// Implemented by SystemClock (src/dates/system_clock.h), the local wall clock that the
// program runs on, and in the tests by FixedClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime currentDateTime() const = 0;
};
