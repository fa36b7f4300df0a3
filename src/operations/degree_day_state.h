#pragma once

#include "operations/degree_day_rows.h"
#include "operations/due_state.h"

#include <QByteArrayView>
#include <QDate>

// The due state of a same-condition row, whose due-date cell holds an estimate (约12月30日)
// until the program writes the day its total was reached.
struct DegreeDayDue {
    DueReading reading;
    // A day before today has no mean: the sum stopped, and the row waits for it to be entered
    // rather than being shown as due on a guess.
    bool awaitingTemperature = false;
};

// A cell that holds a date (written by the program or typed) is read as any date. An estimate
// is read as the day the record shows the total reached, once it does; as not due while a day
// is missing; otherwise as its date, found on its day as any date, but never overdue while the
// sum still falls short: then the estimate counted afresh (never before today) decides.
DegreeDayDue degreeDayDue(const DegreeDayRow& row, QByteArrayView dueDateCell,
                          const DueReading& cellReading, const QDate& today);
