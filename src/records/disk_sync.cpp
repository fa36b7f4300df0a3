#include "records/disk_sync.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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
