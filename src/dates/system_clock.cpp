#include "dates/system_clock.h"

DateTime SystemClock::currentDateTime() const {
    return DateTime::fromQDateTime(QDateTime::currentDateTime());
}
