#include "dates/working_hours.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using Kind = LabCalendar::DayKind;

QDateTime at(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

LabCalendar withMarks(const QMap<QDate, Kind>& marked) {
    LabCalendar calendar;
    calendar.marked = marked;
    return calendar;
}

// 2020's National Day and Mid-Autumn Festival: 1 to 8 October off, Sunday 27 September and
// Saturday 10 October worked.
LabCalendar nationalDay2020() {
    QMap<QDate, Kind> marked = {{{2020, 9, 27}, Kind::Work}, {{2020, 10, 10}, Kind::Work}};
    for (int day = 1; day <= 8; ++day)
        marked[{2020, 10, day}] = Kind::Rest;
    return withMarks(marked);
}

struct WindowCase {
    const char* name;
    QDateTime start;
    QDateTime end;
    LabCalendar calendar;
    QList<WorkingSpan> expected;
};

// The windows are local time: the zone is fixed, so that no machine's zone moves a day.
class WorkingHoursWithin : public testing::TestWithParam<WindowCase> {
protected:
    static void SetUpTestSuite() {
        formerZone = qgetenv("TZ");
        qputenv("TZ", "Asia/Shanghai");
        tzset();
    }
    static void TearDownTestSuite() {
        if (formerZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", formerZone);
        tzset();
    }
    static inline QByteArray formerZone;
};

TEST_P(WorkingHoursWithin, GivesTheOpenPartsOfTheWindow) {
    const WindowCase& window = GetParam();
    EXPECT_EQ(workingHoursWithin(window.start, window.end, window.calendar), window.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WorkingHoursWithin,
    testing::Values(
        // 7 d molded Saturday 12 December 2026 9:00.
        WindowCase{"SevenDaysOnASaturday", at(2026, 12, 19, 3), at(2026, 12, 19, 15), {}, {}},
        // 28 d due Saturday 19 December 9:00, ±20 h.
        WindowCase{"AcrossAWeekend",
                   at(2026, 12, 18, 13),
                   at(2026, 12, 20, 5),
                   {},
                   {{at(2026, 12, 18, 13), at(2026, 12, 18, 18)}}},
        WindowCase{"AFourDayWindowOverAWeekend",
                   at(2026, 12, 17, 9),
                   at(2026, 12, 21, 9),
                   {},
                   {{at(2026, 12, 17, 9), at(2026, 12, 17, 18)},
                    {at(2026, 12, 18, 8), at(2026, 12, 18, 18)},
                    {at(2026, 12, 21, 8), at(2026, 12, 21, 9)}}},
        WindowCase{"WhollyInTheNight", at(2026, 12, 15, 21, 30), at(2026, 12, 15, 22, 30), {}, {}},
        WindowCase{"EndingAsTheLabOpens", at(2026, 12, 14, 0), at(2026, 12, 14, 8), {}, {}},
        // 3 d molded Friday 16:00: Monday from 8:00 would be too early.
        WindowCase{"ThreeDaysFromAFridayAfternoon",
                   at(2026, 12, 14, 14),
                   at(2026, 12, 14, 18),
                   {},
                   {{at(2026, 12, 14, 14), at(2026, 12, 14, 18)}}},
        WindowCase{"AMakeUpSaturday",
                   at(2026, 10, 10, 3),
                   at(2026, 10, 10, 15),
                   withMarks({{{2026, 10, 10}, Kind::Work}}),
                   {{at(2026, 10, 10, 8), at(2026, 10, 10, 15)}}},
        WindowCase{"TheSameSaturdayUnmarked", at(2026, 10, 10, 3), at(2026, 10, 10, 15), {}, {}},
        WindowCase{"AHolidayWeek",
                   at(2026, 10, 2, 9),
                   at(2026, 10, 6, 9),
                   withMarks({{{2026, 10, 1}, Kind::Rest},
                              {{2026, 10, 2}, Kind::Rest},
                              {{2026, 10, 5}, Kind::Rest},
                              {{2026, 10, 6}, Kind::Rest},
                              {{2026, 10, 7}, Kind::Rest}}),
                   {}},
        WindowCase{"OtherHours",
                   at(2026, 12, 18, 13),
                   at(2026, 12, 20, 5),
                   [] {
                       LabCalendar calendar;
                       calendar.opens = QTime(7, 30);
                       calendar.closes = QTime(15, 45);
                       calendar.restWeekdays = {false, false, false, false, false, false, true};
                       return calendar;
                   }(),
                   {{at(2026, 12, 18, 13), at(2026, 12, 18, 15, 45)},
                    {at(2026, 12, 19, 7, 30), at(2026, 12, 19, 15, 45)}}},
        // 28 d molded Thursday 3 September 2020 10:00: due on National Day.
        WindowCase{"NationalDay2020",
                   at(2020, 9, 30, 14),
                   at(2020, 10, 2, 6),
                   nationalDay2020(),
                   {{at(2020, 9, 30, 14), at(2020, 9, 30, 18)}}},
        // 28 d molded Sunday 30 August 2020 9:00: Sunday 27 September was worked.
        WindowCase{"AMakeUpSunday2020",
                   at(2020, 9, 26, 13),
                   at(2020, 9, 28, 5),
                   nationalDay2020(),
                   {{at(2020, 9, 27, 8), at(2020, 9, 27, 18)}}},
        WindowCase{"WeekendsAloneGiveAFalseAlarm", at(2020, 9, 26, 13), at(2020, 9, 28, 5), {}, {}},
        // 7 d molded Tuesday 29 September 2020 9:00.
        WindowCase{"WhollyInTheHoliday2020",
                   at(2020, 10, 6, 3),
                   at(2020, 10, 6, 15),
                   nationalDay2020(),
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
