#pragma once

#include <QFileDevice>
#include <QString>

// The program's only calls into the operating system beyond Qt's: making a write stay on
// the disk, where a power cut cannot undo it, and putting a new file in place of an old one.
// The POSIX calls where the system has them, the Win32 ones on Windows; elsewhere only Qt's
// flush is done, which hands the data to the system, and the answer is true.

// The open file's written data, flushed from Qt's buffer first. False when the system did
// not confirm it.
bool syncFileData(QFileDevice& file);

// The directory's latest changes of names (a file created, one renamed over another). False
// when the system did not confirm it. Windows has no such call: there replaceFile itself
// returns only once the change of names is on the disk.
bool syncDirectory(const QString& directory);

// Renames the file over another, in one step: the target names the old file or the new one,
// never neither. False when the system refused, with both files left as they were.
bool replaceFile(const QString& from, const QString& to);
