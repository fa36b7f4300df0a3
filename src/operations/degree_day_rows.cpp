#include "operations/degree_day_rows.h"

#include "dates/degree_day_age.h"
#include "dates/due_date.h"
#include "dates/molding_day.h"
#include "operations/save_change.h"
#include "records/gbk_text.h"

using namespace Qt::StringLiterals;

namespace {

// GBK bytes of 约, which the estimate begins with.
constexpr QByteArrayView kAbout = "\xD4\xBC";

QString dayWords(const QDate& day, const QDate& today) {
    return fromGbk(dueDayText(day, today));
}

QString degreeDays(qint64 tenths) {
    return QString::fromLatin1(tenthsText(tenths)) + u"℃·d"_s;
}

} // namespace

DailyMeans dailyMeans(const TemperatureRecord& record) {
    DailyMeans means;
    for (const TemperatureDay& day : record.days())
        means[day.day] = day.meanTenths;
    return means;
}

std::optional<DegreeDayRow> degreeDayRow(const RegisterLine& row, const DailyMeans& means,
                                         const QDate& today) {
    const qint32 total = degreeDayTotal(row.cell(Column::Age));
    if (total == 0)
        return std::nullopt;
    const QDate moldedOn = readMoldingDay(row.cell(Column::MoldingDate)).day;
    if (moldedOn.isNull())
        return std::nullopt;
    return DegreeDayRow{total, moldedOn, countDegreeDays(moldedOn, total, means, today)};
}

QString degreeDayTip(const DegreeDayRow& row, const QDate& today) {
    const DegreeDayCount& count = row.count;
    QString words;
    if (count.missingDay.isValid())
        words += u"缺 %1 的日平均温度，累计停在前一天。"_s.arg(dayWords(count.missingDay, today));
    if (count.reachedOn.isValid()) {
        words += u"已累计 %1，%2 达到 %3（第 %4 天）"_s.arg(
            degreeDays(count.sumTenths), dayWords(count.reachedOn, today),
            degreeDays(qint64(row.total) * 10),
            QString::number(row.moldedOn.daysTo(count.reachedOn) + 1));
    } else {
        words += u"已累计 %1，还差 %2，约 %3 天"_s.arg(degreeDays(count.sumTenths),
                                                       degreeDays(count.remainingTenths),
                                                       QString::number(count.daysToGo));
    }
    if (count.pastLatestDay)
        words += u"\n超过 %1 天：旧版验收规范所说的上限。"_s.arg(kLatestDueDay);
    return words;
}

int rewriteReachedDueDates(RegisterDesk& desk, const DailyMeans& means) {
    const QDate today = desk.clock.currentDateTime().date();
    int rewritten = 0;
    for (int at = 0; at < desk.table.rowCount(); ++at) {
        const RegisterLine row = desk.table.row(at);
        const QByteArrayView cell = row.cell(Column::DueDate);
        const QByteArrayView due = dueDateWithoutNote(cell);
        if (!due.startsWith(kAbout))
            continue;
        const std::optional<DegreeDayRow> counted = degreeDayRow(row, means, today);
        if (!counted || !counted->count.reachedOn.isValid())
            continue;
        desk.table.setCell(at, Column::DueDate,
                           dueDayText(counted->count.reachedOn, today) +
                               cell.sliced(due.size()).toByteArray());
        ++rewritten;
    }
    if (rewritten > 0)
        saveChange(desk);
    return rewritten;
}
