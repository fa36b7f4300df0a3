#pragma once

#include "interfaces/lab_calendar.h"
#include "records/record_store.h"

#include <QByteArray>
#include <QList>
#include <QString>

// "休息日.txt" beside the store file: the lab's calendar, which a person can read and edit, in
// GBK with "\r\n" line ends like the store file, one setting a line:
//
//   每周休息：星期六 星期日
//   上班时间：8:00-18:00
//   2026年10月1日 休息 国庆节
//   2026年10月10日 上班
//
// The weekdays that are rest days (无 for none), the working hours of every working day, and
// dates marked 休息 (a holiday) or 上班 (a make-up working day), each with an optional remark
// after it; a marked date overrides its weekday. Where a setting or a date has several lines,
// the last one counts. A line that begins with "#" is a note, an empty line nothing; any other
// line that the program cannot read is kept as it stands and told, and changes nothing.
QString labCalendarPath(const QString& storeFile);

// One line of the file as read: the bytes (GBK, converted where an editor saved the file
// otherwise) without the line end, and what they say.
struct CalendarLine {
    enum Kind { Blank, Note, RestWeekdays, WorkingHours, MarkedDate, Unreadable };
    Kind kind = Blank;
    QByteArray bytes;
    // What the line says, for its kind.
    std::array<bool, 7> restWeekdays{};
    QTime opens;
    QTime closes;
    QDate date;
    LabCalendar::DayKind dayKind = LabCalendar::DayKind::Rest;
    // What followed 休息 or 上班 (a holiday's name), kept when the date is written again.
    QByteArray remark;
};

struct LabCalendarText {
    // The file's settings over the defaults (rest on 星期六 星期日, work 8:00-18:00).
    LabCalendar calendar;
    QList<CalendarLine> lines;

    // From 1, as an editor counts them.
    QList<int> unreadableLineNumbers() const;
};

LabCalendarText parseLabCalendar(QByteArrayView fileBytes);

// The file's text once the calendar is the wanted one: every line that still says what it
// said, an unreadable one included, stays as it was, in its place; a changed setting or date is
// written on the line that counted for it, in the program's own form; a new date goes among the
// dates in date order; a date back to its weekday's rule loses its lines. The settings' lines
// are written first where the file lacked them. Unchanged, a file in the program's own form
// comes back byte for byte.
QByteArray labCalendarFileText(const LabCalendarText& read, const LabCalendar& wanted);

// A marked date's line in the program's own form: 2026年10月1日 休息, then the remark if any.
QByteArray labCalendarDateLine(const QDate& date, LabCalendar::DayKind kind,
                               const QByteArray& remark);

struct LabCalendarReading {
    enum class Access { Missing, Unreadable, Read };
    Access access = Access::Missing;
    // The defaults where the file is missing or cannot be read.
    LabCalendarText text;
};

LabCalendarReading readLabCalendar(const QString& path);

// Writes the wanted calendar over the file as it was read, through the store file's safe save.
// A file that exists but could not be read is never written over: its content is not known.
SaveOutcome saveLabCalendar(const QString& path, const LabCalendarReading& read,
                            const LabCalendar& wanted);
