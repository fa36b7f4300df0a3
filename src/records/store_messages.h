#pragma once

#include "record_store.h"

#include <QByteArray>
#include <QString>

// What the user is told when the store file lets the register down, naming the file,
// and why an entry that the file could not carry is refused.
QByteArray saveFailedMessage(const QString& storeFile);
QByteArray unreadableStoreMessage(const QString& storeFile);
QByteArray storeProblemMessage(StoreProblem problem);
// Told once at start when another program had changed the store file's line ends or its
// encoding: every row was read, and the next save writes the file in its own form again.
QByteArray foreignStoreMessage(const QString& storeFile, const ForeignText& foreign);
// A deletion went on although its rows could not be written to the deletion log.
QByteArray deletionLogFailedMessage(const QString& logFile);
