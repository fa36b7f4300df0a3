#include "operations/register_export.h"

#include "operations/register_csv.h"
#include "records/deletion_log.h"
#include "records/program_files.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString exportName(const QDate& today, const QString& suffix) {
    return u"试块登记表-"_s + today.toString(u"yyyyMMdd"_s) + u"."_s + suffix;
}

// Every export reaches the disk here: written beside the file under another name and renamed
// over it once whole, or told, naming the file, with the file left as it was.
bool saveExport(RegisterDesk& desk, const QString& file, const std::optional<QByteArray>& bytes) {
    if (isProgramFile(file, desk.storeFile)) {
        desk.informer.notify(programFileRefusal(file));
        return false;
    }
    QSaveFile out(file);
    if (bytes && out.open(QIODevice::WriteOnly) && out.write(*bytes) >= 0 && out.commit())
        return true;
    desk.informer.notify(u"无法写入导出文件：\r\n"_s + QDir::toNativeSeparators(file) +
                         u"\r\n登记表没有导出，这个文件保持原样。"_s);
    return false;
}

} // namespace

QString csvExportName(const QDate& today) {
    return exportName(today, u"csv"_s);
}

QString workbookExportName(const QDate& today) {
    return exportName(today, u"xlsx"_s);
}

bool exportRegisterAsCsv(RegisterDesk& desk, const DueStateModel& states, const QString& file,
                         const QDate& today) {
    return saveExport(desk, file, registerCsv(states, today));
}

bool exportRegisterAsWorkbook(RegisterDesk& desk, const DueStateModel& states, const QString& file,
                              const QDate& today, const TestWindowOfRow& windows) {
    const DeletionLogReading log = readDeletionLog(deletionLogPath(desk.storeFile));
    return saveExport(desk, file, registerWorkbook(states, log, today, windows));
}
