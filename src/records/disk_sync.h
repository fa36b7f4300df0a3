#pragma once

#include <QFileDevice>
#include <QString>

// The program's only calls into the operating system beyond Qt's: making a write stay on
// the disk, where a power cut cannot undo it. Both are the POSIX calls where the system has
// them; elsewhere only Qt's flush is done, which hands the data to the system, and the
// answer is true.

// The open file's written data, flushed from Qt's buffer first. False when the system did
// not confirm it.
bool syncFileData(QFileDevice& file);

// The directory's latest changes of names (a file created, one renamed over another). False
// when the system did not confirm it.
bool syncDirectory(const QString& directory);
