#include "operations/working_hours_words.h"

#include "records/gbk_text.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

const QDate kToday(2026, 12, 13);

TEST(WorkingHoursWords, OnePartSaysTheDayItsWeekdayAndTheHours) {
    EXPECT_EQ(fromGbk(workingHoursWords({{at(2026, 12, 18, 13), at(2026, 12, 18, 18)}}, kToday)),
              QStringLiteral("可在 12月18日 星期五 13:00 至 18:00 试压"));
}

TEST(WorkingHoursWords, SeveralPartsAreListedAndAnotherYearIsWritten) {
    EXPECT_EQ(fromGbk(workingHoursWords({{at(2026, 12, 31, 17, 5), at(2026, 12, 31, 18)},
                                         {at(2027, 1, 4, 8), at(2027, 1, 4, 9, 30)}},
                                        kToday)),
              QStringLiteral("可在 12月31日 星期四 17:05 至 18:00、2027年1月4日 星期一 8:00 至 "
                             "9:30 试压"));
}

TEST(WorkingHoursWords, NoPartAsksForATestOnARestDay) {
    EXPECT_EQ(fromGbk(workingHoursWords({}, kToday)),
              QStringLiteral("时间窗全在休息或下班时间：须安排休息日试压"));
}

} // namespace
