#include "records/disk_sync.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#endif

#ifdef Q_OS_WIN
#include <QDir>

#include <io.h>
#include <windows.h>
#endif

bool syncFileData(QFileDevice& file) {
    if (!file.flush())
        return false;
#if defined(Q_OS_UNIX)
    return ::fdatasync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    // Qt's descriptor wraps the file's own handle.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle);
#else
    return true;
#endif
}

bool syncDirectory([[maybe_unused]] const QString& directory) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    return true;
#endif
}

bool replaceFile(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    // Write-through: the call returns once the new names are on the disk, which is what the
    // directory sync gives elsewhere.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    return ::MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                         reinterpret_cast<const wchar_t*>(target.utf16()),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    // QFile::rename would not replace the target; the standard library's rename does.
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(),
                            QFileInfo(to).filesystemFilePath(), error);
    return !error;
#endif
}

bool readRegularFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!openRegularFile(file, kLargestLabFile))
        return false;
    bytes = file.readAll();
    // A file that grew past the limit while it was read is refused too.
    if (file.error() == QFileDevice::NoError && bytes.size() <= kLargestLabFile)
        return true;
    bytes.clear();
    return false;
}

bool openRegularFile(QFile& file, qint64 maxSize) {
#ifdef Q_OS_UNIX
    // Asked of the opened file itself, so that nothing swapped in after a look at the name is
    // read; a pipe opened without waiting is closed at once.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxSize ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(file.fileName());
    return info.isFile() && info.size() <= maxSize && file.open(QIODevice::ReadOnly);
#endif
}
