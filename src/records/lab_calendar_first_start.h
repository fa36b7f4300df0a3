#pragma once

#include <QByteArray>
#include <QString>

// What a first start writes where "休息日.txt" is missing: the default settings, and the
// statutory holidays and make-up working days of each State Council notice whose own text could
// be checked (docs/lab-calendar.md names it), with a note saying how the lab adds later years.
QByteArray firstStartLabCalendarText();

// Writes that text, through the safe save, where no file is: true when written now. A folder
// that takes no new file leaves the calendar at its defaults, silently: the list's picture
// already logs such a folder, and nothing of the register hangs on the file.
bool createLabCalendarIfMissing(const QString& path);
