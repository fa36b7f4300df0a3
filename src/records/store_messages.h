#pragma once

#include "records/record_store.h"

#include <QByteArray>
#include <QString>

// What the user is told when the store file lets the register down, naming the file,
// and why an entry that the file could not carry is refused. Each says what is true of the
// file and the list at that moment.
QByteArray saveFailedMessage(const QString& storeFile);
// A deletion that could not be written: the file still holds the rows; when it could be
// read again, the list shows them once more.
QByteArray deletionNotSavedMessage(const QString& storeFile, bool reloaded);
// Written, but the system did not confirm that the new content reached the disk.
QByteArray saveNotSyncedMessage(const QString& storeFile);
QByteArray unreadableStoreMessage(const QString& storeFile);
QByteArray storeProblemMessage(StoreProblem problem);
// Told once at start when another program had changed the store file's line ends or its
// encoding: every row was read, and the next save writes the file in its own form again.
QByteArray foreignStoreMessage(const QString& storeFile, const ForeignText& foreign);
// A deletion went on although its rows could not be written to the deletion log.
QByteArray deletionLogFailedMessage(const QString& logFile);
// Rows that 恢复 brought back and saved, but could not log under a heading of their own.
QByteArray restoreNotLoggedMessage(const QString& logFile);
