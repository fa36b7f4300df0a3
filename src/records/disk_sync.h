#pragma once

#include <QFile>
#include <QFileDevice>
#include <QString>

// The program's only calls into the operating system beyond Qt's: making a write stay on
// the disk, where a power cut cannot undo it, putting a new file in place of an old one, and
// opening a file to read that may be no file at all.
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

// Opens the file to read, where it is a regular file (or a link to one) of at most maxSize
// bytes, without waiting: opening a pipe waits for a writer, and a device such as /dev/zero
// never ends. False, with the file closed, for anything else.
bool openRegularFile(QFile& file, qint64 maxSize);

// Far above any file of the lab's (a register of a million rows takes some 60 MB), far below
// what reading would exhaust.
inline constexpr qint64 kLargestLabFile = qint64(1) << 30;

// Reads the whole of a file that openRegularFile opens, of at most kLargestLabFile bytes.
// False, with bytes empty, when it cannot be read.
bool readRegularFile(const QString& path, QByteArray& bytes);
