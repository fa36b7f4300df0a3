#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Every row that 删除 or 删除到期 removes is first appended to a log beside the store file,
// so that a wrong tick or a press on the wrong day loses nothing: the row's line, copied
// back into the store file while the program is closed, brings the row back.
QString deletionLogPath(const QString& storeFile);

// Appends one deletion to the log, GBK text with "\r\n" line ends: the heading line, then
// the removed rows as the store file's lines for them. A blank line parts it from the
// deletion before. On disk before it returns; false when it could not be written whole.
bool appendToDeletionLog(const QString& logFile, const QByteArray& heading,
                         const QList<QByteArray>& storeLines);
