#pragma once

#include <QDate>
#include <QMap>
#include <QTime>

#include <array>

// The lab's working days and hours, as "休息日.txt" beside the store file gives them
// (records/lab_calendar_file.h): the weekdays it rests on, the one range of working hours of
// every working day, and the dates that are not what their weekday says. The dates layer finds
// a test window's working hours in it (dates/working_hours.h).
struct LabCalendar {
    // A marked date: a holiday (Rest) or a make-up working day (Work).
    enum class DayKind { Rest, Work };

    // By Qt's day of the week less one: Monday first, Sunday last.
    std::array<bool, 7> restWeekdays{false, false, false, false, false, true, true};
    // Within one day: opens before closes.
    QTime opens{8, 0};
    QTime closes{18, 0};
    // A marked date overrides its weekday.
    QMap<QDate, DayKind> marked;

    bool isRestWeekday(int dayOfWeek) const { return restWeekdays[dayOfWeek - 1]; }
    bool isWorkingDay(const QDate& date) const {
        if (const auto found = marked.constFind(date); found != marked.cend())
            return *found == DayKind::Work;
        return !isRestWeekday(date.dayOfWeek());
    }
    friend bool operator==(const LabCalendar&, const LabCalendar&) = default;
};
