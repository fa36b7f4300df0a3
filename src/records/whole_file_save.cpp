#include "records/whole_file_save.h"

#include "records/disk_sync.h"
#include "records/files_logging.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString linkTarget(const QString& path) {
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

SaveOutcome writeInPlace(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const bool written = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
    return {.written = written, .synced = written && syncFileData(file), .cutShort = !written};
}

} // namespace

SaveOutcome saveFileWhole(const QString& filePath, QByteArrayView bytes) {
    const QString path = linkTarget(filePath);
    const QFileInfo former(path);
    const QString unfinished = path + QLatin1String(".saving");
    removeOrLog(unfinished);
    const bool replacing = former.exists();
    if (replacing && !former.isWritable())
        return {};
    QFile file(unfinished);
    if (!file.open(QIODevice::NewOnly)) {
        if (QFileInfo(former.absolutePath()).isWritable() || !replacing)
            return {};
        return writeInPlace(path, bytes);
    }
    if (replacing)
        file.setPermissions(former.permissions() &
                            ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    const bool synced =
        file.write(bytes.data(), bytes.size()) == bytes.size() && syncFileData(file);
    file.close();
    if (!synced || !replaceFile(unfinished, path)) {
        removeOrLog(unfinished);
        return {};
    }
    return {.written = true, .synced = syncDirectory(former.absolutePath())};
}
