#include "records/found_copy.h"

#include "records/disk_sync.h"
#include "records/files_logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1String kCopySuffix(".found");

} // namespace

bool isFoundCopyName(const QString& name, const QString& storeName, Qt::CaseSensitivity cs) {
    return name.startsWith(storeName + u'.', cs) && name.endsWith(kCopySuffix, cs);
}

namespace {

// A copy made earlier from the same bytes: only names of copies are looked at, and only those
// of the same size are read.
QString keptCopyOf(const QDir& directory, const QString& storeName, QByteArrayView bytes) {
    const QFileInfoList copies = directory.entryInfoList(
        {storeName + u".*"_s + kCopySuffix}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& copy : copies) {
        QFile file(copy.absoluteFilePath());
        if (copy.size() == bytes.size() && file.open(QIODevice::ReadOnly) &&
            file.readAll() == bytes)
            return copy.absoluteFilePath();
    }
    return {};
}

// Created afresh, never through a link or over a file, its data on the disk before it
// counts as kept.
bool writeNewFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::NewOnly))
        return false;
    if (file.write(bytes.data(), bytes.size()) == bytes.size() && syncFileData(file))
        return true;
    file.close();
    // What is left of it holds other bytes than the store file, so no start takes it for the
    // copy.
    removeOrLog(path);
    return false;
}

} // namespace

FoundCopy keepFoundCopy(const QString& storeFile, QByteArrayView bytes, const DateTime& foundAt) {
    const QFileInfo store(storeFile);
    const QDir directory = store.absoluteDir();
    if (const QString kept = keptCopyOf(directory, store.fileName(), bytes); !kept.isEmpty())
        return {FoundCopy::AlreadyKept, kept};

    const QString stamp =
        QString::asprintf("%04d%02d%02d-%02d%02d%02d", foundAt.year, foundAt.month, foundAt.day,
                          foundAt.hour, foundAt.minute, foundAt.second);
    const QString base = directory.filePath(store.fileName() + u'.' + stamp);
    QString path = base + kCopySuffix;
    // Another content found in the same second keeps its copy: this one takes the next number.
    for (int next = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++next)
        path = base + u'-' + QString::number(next) + kCopySuffix;
    if (!writeNewFile(path, bytes))
        return {FoundCopy::NotWritten, path};
    // The copy's name reaches the disk here or, failing that, with the next save's own
    // flush of the directory, which the user hears of if it fails.
    if (!syncDirectory(directory.absolutePath()))
        qCWarning(lcFiles).noquote()
            << "Folder not flushed after the copy:" << QDir::toNativeSeparators(path)
            << "- the system did not confirm it";
    return {FoundCopy::Written, path};
}
