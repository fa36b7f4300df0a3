#pragma once

#include <QLoggingCategory>
#include <QString>

// File failures that the program goes on past without telling the user, on purpose, because
// nothing of the register hangs on them (the list's picture, the lock where no copy can save,
// a leftover that nothing reads, a flush that the next save does again), are logged here,
// naming the file and the reason: quorvel.files, from info up.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)

// Removes the file, or the link, at path, if there is one. A name that stays is logged
// with the reason; the caller goes on either way.
void removeOrLog(const QString& path);
