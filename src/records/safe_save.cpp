#include "records/safe_save.h"

#include "records/disk_sync.h"
#include "records/files_logging.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString linkTarget(const QString& path) {
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

} // namespace

SaveOutcome saveFileBytes(const QString& filePath, QByteArrayView bytes) {
    const QString path = linkTarget(filePath);
    const QFileInfo former(path);
    const QString unfinished = path + u".saving"_s;
    removeOrLog(unfinished);
    const bool replacing = former.exists();
    if (replacing && !former.isWritable())
        return {};
    QFile file(unfinished);
    if (!file.open(QIODevice::NewOnly)) {
        // Only where the folder takes no new file is the file written in place, which a crash
        // part-way could leave cut short.
        if (QFileInfo(former.absolutePath()).isWritable())
            return {};
        QFile inPlace(path);
        if (!replacing || !inPlace.open(QIODevice::WriteOnly))
            return {};
        const bool written =
            inPlace.write(bytes.data(), bytes.size()) == bytes.size() && inPlace.flush();
        return {
            .written = written, .synced = written && syncFileData(inPlace), .cutShort = !written};
    }
    if (replacing)
        file.setPermissions(former.permissions() &
                            ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    // On the disk before the rename, and the rename before the save counts as done.
    const bool synced =
        file.write(bytes.data(), bytes.size()) == bytes.size() && syncFileData(file);
    file.close();
    if (!synced || !replaceFile(unfinished, path)) {
        removeOrLog(unfinished);
        return {};
    }
    return {.written = true, .synced = syncDirectory(former.absolutePath())};
}
