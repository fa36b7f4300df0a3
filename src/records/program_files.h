#pragma once

#include <QLatin1StringView>
#include <QString>

// The list's picture that the window writes beside the store file.
inline constexpr QLatin1StringView kListPictureName("1.bmp");

// The files the program keeps beside the store file: the register itself, its lock, the new
// version a save is writing, the deletion log, the copies of the register kept as found and the
// list's picture, the lab's calendar and the temperature record (each with the new version a
// save writes). Every file that the program writes for the user (an export, a printed sheet
// saved as a file) is checked here first and never written over one of them: a save dialog's
// question whether to replace the file does not know that its bytes are the lab's data.
//
// Compared by where the paths lead, so that a link or a ".." does not get round it; a file
// that does not exist yet is compared by its folder's real path and its name. On Windows,
// whose file names ignore case, case is ignored.
bool isProgramFile(const QString& path, const QString& storeFile);

// The message that refuses to write such a file, naming it.
QString programFileRefusal(const QString& path);
