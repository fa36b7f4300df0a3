#include "records/safe_save.h"

#include "records/disk_sync.h"
#include "records/files_logging.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Added to the file's name for the new version that a save writes before the rename.
constexpr QLatin1String kUnfinishedSuffix(".saving");

// A file that is a link to another file is saved where the link leads, so that the link stays.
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
    const bool replacing = former.exists();
    // A folder, a pipe or a device in the file's place is no file to write over.
    if (replacing && !former.isFile())
        return {.obstacle = SaveOutcome::StoreNotAFile};
    const QString unfinished = path + kUnfinishedSuffix;
    // The new version is written under a name of the program's own, so that a save cut
    // short leaves nothing but that name, which the next save or start removes.
    removeOrLog(unfinished);
    // A file made read-only is kept as it is, although the directory would let a new
    // version be renamed over it.
    if (replacing && !former.isWritable())
        return {};
    QFile file(unfinished);
    // Never through a link: the new file is created here or not at all.
    if (!file.open(QIODevice::NewOnly)) {
        // A lab may keep the program in a folder that only its files are writable in: writing
        // the file in place keeps the entry, where refusing would lose it. A crash part-way
        // could leave it cut short.
        if (QFileInfo(former.absolutePath()).isWritable()) {
            // What holds the name was not removed above, so it is no leftover of a save: the
            // user is told of it, to move it.
            const QFileInfo inTheWay(unfinished);
            if (inTheWay.exists() || inTheWay.isSymLink())
                return {.obstacle = SaveOutcome::UnfinishedSaveInTheWay};
            return {};
        }
        QFile inPlace(path);
        if (!replacing || !inPlace.open(QIODevice::WriteOnly))
            return {};
        const bool written =
            inPlace.write(bytes.data(), bytes.size()) == bytes.size() && inPlace.flush();
        return {
            .written = written, .synced = written && syncFileData(inPlace), .cutShort = !written};
    }
    // The new version keeps who may read and write the file: its owner, group and others
    // bits, not what the running user happens to be allowed.
    if (replacing)
        file.setPermissions(former.permissions() &
                            ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    // The data reaches the disk before the rename, and the rename before the save counts
    // as done: after a power cut the former version could otherwise come back, or an
    // empty file.
    const bool synced =
        file.write(bytes.data(), bytes.size()) == bytes.size() && syncFileData(file);
    file.close();
    if (!synced || !replaceFile(unfinished, path)) {
        removeOrLog(unfinished);
        return {};
    }
    return {.written = true, .synced = syncDirectory(former.absolutePath())};
}

QString unfinishedSavePath(const QString& file) {
    return linkTarget(file) + kUnfinishedSuffix;
}

void removeUnfinishedSave(const QString& file) {
    // One that stays does no harm: nothing reads it, and a save replaces it or, where the
    // folder takes no new file, writes the file in place.
    removeOrLog(unfinishedSavePath(file));
}
