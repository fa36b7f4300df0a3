#pragma once

#include <QString>

// Makes the directory's latest changes of names (a file created, one renamed over another)
// stay on the disk, where a power cut cannot undo them. False when the system did not
// confirm it.
bool syncDirectory(const QString& directory);
