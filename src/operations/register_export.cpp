#include "operations/register_export.h"

#include "operations/register_csv.h"
#include "records/program_files.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString csvExportName(const QDate& today) {
    return u"试块登记表-"_s + today.toString(u"yyyyMMdd"_s) + u".csv"_s;
}

bool exportRegisterAsCsv(RegisterDesk& desk, const DueStateModel& states, const QString& file,
                         const QDate& today) {
    if (isProgramFile(file, desk.storeFile)) {
        desk.informer.notify(programFileRefusal(file));
        return false;
    }
    // Written beside the file under another name and renamed over it once whole.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(registerCsv(states, today)) >= 0 &&
        out.commit())
        return true;
    desk.informer.notify(u"无法写入导出文件：\r\n"_s + QDir::toNativeSeparators(file) +
                         u"\r\n登记表没有导出，这个文件保持原样。"_s);
    return false;
}
