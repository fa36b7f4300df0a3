#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Test windows are counted on the wall clock and handed out as local times: tests that read
// them run in the lab's zone, which keeps no daylight saving.
inline void useLabTimeZone() {
    qputenv("TZ", "Asia/Shanghai");
    tzset();
}
