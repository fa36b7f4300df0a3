#include "records/program_files.h"

#include "records/deletion_log.h"
#include "records/register_lock.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// Beyond that many links in a row, the system itself would refuse to follow them.
constexpr int kMostLinks = 40;

// Where writing to the path would write: every link followed, even one whose target does not
// exist yet, and ".." taken away.
QString realPath(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymbolicLink() && hops < kMostLinks; ++hops)
        info.setFile(info.symLinkTarget());
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : QDir(folder).filePath(info.fileName());
}

bool samePath(const QString& one, const QString& other) {
    return one.compare(other, kFileNameCase) == 0;
}

} // namespace

bool isProgramFile(const QString& path, const QString& storeFile) {
    const QString target = realPath(path);
    const QFileInfo store(storeFile);
    const QString folder = store.absolutePath();
    // The names as the program writes them (record_store.cpp, found_copy.cpp, list_background.cpp).
    const QString ownFiles[] = {storeFile, registerLockPath(storeFile), storeFile + u".saving"_s,
                                deletionLogPath(storeFile), QDir(folder).filePath(u"1.bmp"_s)};
    for (const QString& own : ownFiles)
        if (samePath(target, realPath(own)))
            return true;
    const QFileInfo written(target);
    const QString name = written.fileName();
    const QString copyStart = store.fileName() + u'.';
    return samePath(written.absolutePath(), realPath(folder)) &&
           name.startsWith(copyStart, kFileNameCase) && name.endsWith(u".found"_s, kFileNameCase);
}

QString programFileRefusal(const QString& path) {
    return u"不能写入这个文件：\r\n"_s + QDir::toNativeSeparators(path) +
           u"\r\n它是本程序自己的文件（登记表、删除记录或放在它们旁边的文件），写入会毁掉其中的内容"
           u"。"
           u"请另选一个文件名。"_s;
}
