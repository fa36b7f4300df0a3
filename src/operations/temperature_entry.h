#pragma once

#include "interfaces/informer.h"
#include "records/register_desk.h"
#include "records/temperature_record.h"

#include <QString>

// The lab's temperature record while the program runs, with its file beside the store file.
struct TemperatureBook {
    TemperatureRecord record;
    QString file;
    // The file exists but could not be read: nothing is written over it.
    bool unreadable = false;
};

// At start: reads the record beside the store file, and tells once of the lines it could not
// read, which stay in the file as they are, or that the file could not be read.
void loadTemperatureBook(TemperatureBook& book, const QString& storeFile, Informer& informer);

// The day's mean from its readings at 2, 8, 14 and 20 时: their average to 0.1 ℃, a half
// rounded away from zero.
qint32 meanOfReadings(const DayReadings& readings);

// Records the day's mean (and its readings, where given), writes the file, and then rewrites
// the due dates of the degree-day rows that the record now shows reached, saving the register.
// Tells the user where the file could not be written; the day is then not recorded. Returns
// whether it was.
bool enterDailyMean(RegisterDesk& desk, TemperatureBook& book, const TemperatureDay& day);
