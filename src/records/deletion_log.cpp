#include "records/deletion_log.h"

#include "records/disk_sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString deletionLogPath(const QString& storeFile) {
    return QFileInfo(storeFile).absoluteDir().filePath(u"已删除的试块记录.txt"_s);
}

bool appendToDeletionLog(const QString& logFile, const QByteArray& heading,
                         const QList<QByteArray>& storeLines) {
    QFile file(logFile);
    const bool created = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray entry;
    // The blank line also ends a line that a crash may have cut short, so that the
    // heading after it stands on a line of its own.
    if (file.size() > 0)
        entry += "\r\n";
    entry += heading + "\r\n";
    for (const QByteArray& line : storeLines)
        entry += line + "\r\n";
    // The store file is rewritten right after this: the rows must be on disk first, and
    // so must a new log's name in its directory.
    return file.write(entry) == entry.size() && syncFileData(file) &&
           (!created || syncDirectory(QFileInfo(logFile).absolutePath()));
}
