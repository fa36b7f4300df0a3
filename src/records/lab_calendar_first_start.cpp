#include "records/lab_calendar_first_start.h"

#include "interfaces/lab_calendar.h"
#include "records/gbk_text.h"
#include "records/lab_calendar_file.h"
#include "records/safe_save.h"

#include <QFileInfo>

namespace {

// One holiday of a notice: its days off, from first to last, and its make-up working days.
struct Holiday {
    const char16_t* name;
    QDate first;
    QDate last;
    QList<QDate> workDays;
};

// 国务院办公厅关于2026年部分节假日安排的通知, 国办发明电〔2025〕7号, 2025年11月4日.
const QList<Holiday>& holidays2026() {
    static const QList<Holiday> holidays = {
        {u"元旦", {2026, 1, 1}, {2026, 1, 3}, {{2026, 1, 4}}},
        {u"春节", {2026, 2, 15}, {2026, 2, 23}, {{2026, 2, 14}, {2026, 2, 28}}},
        {u"清明节", {2026, 4, 4}, {2026, 4, 6}, {}},
        {u"劳动节", {2026, 5, 1}, {2026, 5, 5}, {{2026, 5, 9}}},
        {u"端午节", {2026, 6, 19}, {2026, 6, 21}, {}},
        {u"中秋节", {2026, 9, 25}, {2026, 9, 27}, {}},
        {u"国庆节", {2026, 10, 1}, {2026, 10, 7}, {{2026, 9, 20}, {2026, 10, 10}}},
    };
    return holidays;
}

} // namespace

QByteArray firstStartLabCalendarText() {
    QList<QByteArray> lines = {
        toGbk(u"每周休息：星期六 星期日"),
        toGbk(u"上班时间：8:00-18:00"),
        toGbk(u"# 2026年的节假日与调休上班日，按国务院办公厅关于2026年部分节假日安排的通知"
              u"（国办发明电〔2025〕7号，2025年11月4日）。"),
        toGbk(u"# 以后各年：国务院办公厅的通知公布后，在“休息日与上班时间…”的日历上逐日点选"
              u"（休息或上班），或在此按同样的格式逐日写入，如：2027年1月1日 休息 元旦"),
    };
    // In date order, as the dialog keeps the dates.
    QMap<QDate, QByteArray> dated;
    for (const Holiday& holiday : holidays2026()) {
        const QByteArray name = toGbk(holiday.name);
        for (QDate day = holiday.first; day <= holiday.last; day = day.addDays(1))
            dated[day] = labCalendarDateLine(day, LabCalendar::DayKind::Rest, name);
        for (const QDate& day : holiday.workDays)
            dated[day] =
                labCalendarDateLine(day, LabCalendar::DayKind::Work, name + toGbk(u"调休"));
    }
    lines.append(dated.values());
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

bool createLabCalendarIfMissing(const QString& path) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return false;
    return saveFileBytes(path, firstStartLabCalendarText()).written;
}
