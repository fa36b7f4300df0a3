#include "operations/degree_day_forms.h"

#include "fakes.h"

#include <gtest/gtest.h>

namespace {

void addRow(RecordTable& table, const char* number, const char16_t* molded, const char16_t* age) {
    const int row = table.appendRow();
    table.setCell(row, Column::Number, number);
    table.setCell(row, Column::Location, gbk(u"3层板"));
    table.setCell(row, Column::MoldingDate, gbk(molded));
    table.setCell(row, Column::Age, gbk(age));
}

class DegreeDayFormsTest : public testing::Test {
protected:
    void SetUp() override {
        addRow(table, "7", u"2026年6月3日8时", u"600℃·d");
        addRow(table, "8", u"2026年6月1日8时", u"28");
        addRow(table, "9", u"2026年6月2日8时", u"500℃·d");
        // 30 ℃ a day from 6月2日, 6月10日 at -2 ℃, 6月30日 missing.
        for (QDate day(2026, 6, 2); day <= QDate(2026, 7, 5); day = day.addDays(1)) {
            if (day == QDate(2026, 6, 30))
                continue;
            record.setDay({day, day == QDate(2026, 6, 10) ? -20 : 300,
                           day == QDate(2026, 6, 2) ? std::optional(DayReadings{200, 250, 400, 350})
                                                    : std::nullopt});
        }
    }

    RecordTable table;
    TemperatureRecord record;
};

TEST_F(DegreeDayFormsTest, TheRecordRunsFromTheEarliestDegreeDayMoldingToToday) {
    EXPECT_EQ(firstRecordedDayNeeded(table), QDate(2026, 6, 2)) << "not the row in days";
    const DegreeDayForms forms = degreeDayForms(table, record, QDate(2026, 7, 5));
    ASSERT_EQ(forms.days.size(), 34u);
    EXPECT_EQ(forms.days.front().day, QDate(2026, 6, 2));
    EXPECT_EQ(forms.days.front().readings, (DayReadings{200, 250, 400, 350}));
    EXPECT_EQ(forms.days.front().runningSumTenths, 300);
    EXPECT_EQ(forms.days[8].meanTenths, -20);
    EXPECT_EQ(forms.days[8].runningSumTenths, 8 * 300) << "a day below 0 ℃ adds nothing";
    EXPECT_FALSE(forms.days[28].meanTenths) << "6月30日 is missing";
    EXPECT_EQ(forms.days.back().day, QDate(2026, 7, 5));
}

TEST_F(DegreeDayFormsTest, EachGroupReachesItsOwnTotalOnItsDay) {
    const DegreeDayForms forms = degreeDayForms(table, record, QDate(2026, 7, 5));
    ASSERT_EQ(forms.groups.size(), 2u);
    // Group 7 from 6月3日: 600 after 20 days at 30 ℃ and the frost day: 6月23日, its 21st day.
    EXPECT_EQ(forms.groups[0].number, "7");
    EXPECT_EQ(forms.groups[0].total, 600);
    EXPECT_EQ(forms.groups[0].reachedOn, QDate(2026, 6, 23));
    EXPECT_EQ(forms.groups[0].days, 21);
    // Group 9 from 6月2日: 500 on its 18th day (17 warm days and the frost day).
    EXPECT_EQ(forms.groups[1].reachedOn, QDate(2026, 6, 19));
    EXPECT_EQ(forms.groups[1].days, 18);
    EXPECT_EQ(forms.days[17].reached, QList<QByteArray>{"9"});
    EXPECT_EQ(forms.days[21].reached, QList<QByteArray>{"7"});
}

TEST(DegreeDayFormsEmpty, NoDegreeDayRowGivesNoDays) {
    RecordTable table;
    addRow(table, "1", u"2026年6月1日8时", u"28");
    EXPECT_TRUE(degreeDayForms(table, {}, QDate(2026, 7, 1)).days.empty());
}

} // namespace
