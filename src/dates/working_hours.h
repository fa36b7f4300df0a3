#pragma once

#include "dates/test_window.h"
#include "interfaces/lab_calendar.h"

#include <QDateTime>
#include <QList>

// A stretch of a test window in which the lab is open: on a working day, within the working
// hours.
struct WorkingSpan {
    QDateTime start;
    QDateTime end;
    friend bool operator==(const WorkingSpan&, const WorkingSpan&) = default;
};

// The parts of the window from start to end (local date-times, both ends inclusive) that fall
// on the calendar's working days within its working hours, earliest first. A part of no length
// (a window that ends the moment the lab opens) is none: no test fits in it. Empty where the
// whole window lies on rest days or outside the hours.
QList<WorkingSpan> workingHoursWithin(const QDateTime& start, const QDateTime& end,
                                      const LabCalendar& calendar);

// Whether any working hour falls within the window from start to end, as workingHoursWithin
// finds them, on the wall clock's seconds: asked of every row near its due day whenever the
// counts are read, it must not go through the time zone's rules.
bool hasWorkingHourWithin(WallSeconds start, WallSeconds end, const LabCalendar& calendar);
