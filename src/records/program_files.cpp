#include "records/program_files.h"

#include "records/deletion_log.h"
#include "records/found_copy.h"
#include "records/lab_calendar_file.h"
#include "records/register_lock.h"
#include "records/safe_save.h"
#include "records/temperature_record.h"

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
    // The names from where the program writes them.
    const QString savedWhole[] = {storeFile, labCalendarPath(storeFile),
                                  temperatureRecordPath(storeFile)};
    QStringList ownFiles = {registerLockPath(storeFile), deletionLogPath(storeFile),
                            QDir(folder).filePath(kListPictureName)};
    for (const QString& file : savedWhole)
        ownFiles << file << unfinishedSavePath(file);
    for (const QString& own : std::as_const(ownFiles))
        if (samePath(target, realPath(own)))
            return true;
    const QFileInfo written(target);
    return samePath(written.absolutePath(), realPath(folder)) &&
           isFoundCopyName(written.fileName(), store.fileName(), kFileNameCase);
}

QString programFileRefusal(const QString& path) {
    return u"不能写入这个文件：\r\n"_s + QDir::toNativeSeparators(path) +
           u"\r\n它是本程序自己的文件（登记表、删除记录或放在它们旁边的文件），写入会毁掉其中的内容"
           u"。"
           u"请另选一个文件名。"_s;
}
