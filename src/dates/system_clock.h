#pragma once

#include "interfaces/clock.h"

// The local wall clock that the desktop shows.
class SystemClock : public Clock {
public:
    DateTime currentDateTime() const override;
};
