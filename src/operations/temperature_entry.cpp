#include "operations/temperature_entry.h"

#include "operations/degree_day_rows.h"
#include "records/store_messages.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString aboutFile(const QString& what, const QString& file, const QString& meaning) {
    return what + u"\r\n"_s + QDir::toNativeSeparators(file) + u"\r\n"_s + meaning;
}

QString lineNumbers(const QList<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u"、"_s);
}

} // namespace

void loadTemperatureBook(TemperatureBook& book, const QString& storeFile, Informer& informer) {
    book.file = temperatureRecordPath(storeFile);
    book.unreadable = !readTemperatureFile(book.file, book.record);
    if (book.unreadable) {
        informer.notify(aboutFile(u"无法读取日平均温度记录："_s, book.file,
                                  u"同条件试块的到期日暂按没有温度记录估算；"
                                  u"在此期间录入的温度不会写入该文件。"_s));
        return;
    }
    const QList<int> unread = book.record.unreadLines();
    if (!unread.isEmpty()) {
        informer.notify(
            aboutFile(u"日平均温度记录中有 %1 行无法读取（第 %2 行）："_s.arg(unread.size())
                          .arg(lineNumbers(unread)),
                      book.file,
                      u"这些行原样保留在文件中，不计入累计；"
                      u"每行应为日期和日平均温度，如“2026年12月1日 12.5”，同一天只写一行。"_s));
    }
}

qint32 meanOfReadings(const DayReadings& readings) {
    qint32 sum = 0;
    for (const qint32 reading : readings)
        sum += reading;
    const qint32 magnitude = (sum < 0 ? -sum : sum) + qint32(readings.size()) / 2;
    const qint32 mean = magnitude / qint32(readings.size());
    return sum < 0 ? -mean : mean;
}

bool enterDailyMean(RegisterDesk& desk, TemperatureBook& book, const TemperatureDay& day) {
    if (book.unreadable) {
        desk.informer.notify(aboutFile(u"无法读取日平均温度记录："_s, book.file,
                                       u"为免覆盖其中的记录，这次录入的温度没有保存。"_s));
        return false;
    }
    TemperatureRecord changed = book.record;
    changed.setDay(day);
    const SaveOutcome saved = saveTemperatureFile(book.file, changed);
    if (!saved.written) {
        desk.informer.notify(
            aboutFile(u"无法保存日平均温度记录："_s, book.file, u"这次录入的温度没有写入文件。"_s) +
            saveObstacleText(book.file, saved.obstacle));
        return false;
    }
    book.record = std::move(changed);
    rewriteReachedDueDates(desk, dailyMeans(book.record));
    return true;
}
