#pragma once

#include "interfaces/clock.h"
#include "interfaces/entry_fields.h"

#include <QByteArray>

// The molding date as written after a pick: the picked date with the picked hour and minute,
// the molding hour that the test window is counted from, 2024年10月5日9时5分.
QByteArray moldingDateText(const DateTime& picked);

// At start: the full date text of the picker's value, with its time of day.
void initMoldingDate(EntryFields& fields, const DateTime& pickerValue);

// After every change of the picker's value.
void onPickerDateChanged(EntryFields& fields, const DateTime& pickerValue);
