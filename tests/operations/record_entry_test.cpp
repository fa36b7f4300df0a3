#include "operations/record_entry.h"

#include "dates/due_date.h"
#include "desk_fixture.h"
#include "ordinary_user.h"
#include "records/store_messages.h"

#include <QFileInfo>

namespace {

using namespace Qt::StringLiterals;

class EnterRecord : public DeskTest {
protected:
    void fillFields(const SpecimenRecord& texts) {
        for (const Column column : kColumns)
            fields.texts[column] = texts[column];
    }

    SpecimenRecord lastRow() const {
        SpecimenRecord record;
        for (const Column column : kColumns)
            record[column] = table.cellText(table.rowCount() - 1, column);
        return record;
    }

    const SpecimenRecord entry = {
        "17", "3", gbk(u"柱"), gbk(u"2024年10月8日14时30分"), "28", gbk(u"11月5日")};
};

TEST_F(EnterRecord, AppendsTheFieldsAdvancesNumberAndGroupsAndSaves) {
    addRows({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    fillFields(entry);
    enterRecord(desk);
    EXPECT_TRUE(informer.shown.isEmpty());
    ASSERT_EQ(table.rowCount(), 5);
    EXPECT_EQ(lastRow(), entry);
    EXPECT_FALSE(table.isChecked(4));
    EXPECT_EQ(fields.texts[Column::Number], "6");
    EXPECT_EQ(fields.texts[Column::Groups], "4");
    EXPECT_EQ(fields.texts[Column::Location], entry[Column::Location]);
    EXPECT_EQ(fields.texts[Column::MoldingDate], entry[Column::MoldingDate]);
    EXPECT_EQ(fields.texts[Column::Age], entry[Column::Age]);
    EXPECT_EQ(fields.texts[Column::DueDate], entry[Column::DueDate]);
    EXPECT_EQ(readFile().count("\r\n"), 5);
    EXPECT_TRUE(
        readFile().endsWith(gbk(u"17---3---柱---2024年10月8日14时30分---28---11月5日\r\n")));
}

TEST_F(EnterRecord, TwoPressesWithoutTouchingTheFieldsNumberOnFromTheTable) {
    addRows({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    fillFields({"5", "1", "x", "y", "7", "z"});
    enterRecord(desk);
    enterRecord(desk);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(table.cellText(4, Column::Groups), "1");
    EXPECT_EQ(table.cellText(5, Column::Groups), "2");
    EXPECT_EQ(fields.texts[Column::Number], "7");
    EXPECT_EQ(fields.texts[Column::Groups], "3");
}

TEST_F(EnterRecord, NextGroupCountFollowsTheIntegerValue) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"abc", "1"},
        {gbk(u"12组"), "13"},
        {" 7", "8"},
        {"-1", "0"},
        {gbk(u"２"), "3"},
        {"2147483647", "2147483648"},
        {"2147483648", "-2147483647"},
    };
    for (const auto& [groups, next] : cases) {
        fillFields({"1", groups, "x", "y", "7", "z"});
        enterRecord(desk);
        EXPECT_EQ(fields.texts[Column::Groups], next) << groups.toStdString();
        EXPECT_EQ(lastRow()[Column::Groups], groups);
    }
}

TEST_F(EnterRecord, EmptyTableGivesNumberTwoAndBlanksAreNotEmpty) {
    fillFields({"A-12", "1", " ", "y", gbk(u"二十八"), ""});
    enterRecord(desk);
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_EQ(fields.texts[Column::Number], "2");
    EXPECT_EQ(lastRow(), (SpecimenRecord{"A-12", "1", " ", "y", gbk(u"二十八"), ""}));
    EXPECT_EQ(readFile(), gbk(u"A-12---1--- ---y---二十八---\r\n"));
}

TEST_F(EnterRecord, DuplicateNumbersAreAccepted) {
    addRows({{"17", "a"}});
    fillFields(entry);
    enterRecord(desk);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"17", "17"}));
}

struct RefusalCase {
    const char* name;
    Column column;
    QByteArray text;
    const char16_t* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class EntryRefusal : public EnterRecord, public testing::WithParamInterface<RefusalCase> {};

TEST_P(EntryRefusal, ChangesNothing) {
    writeFile("old\r\n");
    addRows({{"1", "a"}});
    SpecimenRecord texts = entry;
    texts[GetParam().column] = GetParam().text;
    fillFields(texts);
    const auto fieldsBefore = fields.texts;
    enterRecord(desk);
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, QStringView(GetParam().message));
    EXPECT_EQ(informer.shown[0].title, u"提示"_s);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(fields.texts, fieldsBefore);
    EXPECT_EQ(readFile(), "old\r\n");
}

const char16_t* const kIncomplete = u"信息不完全，无法录入。";
const char16_t* const kSeparator = u"内容中不能含有“---”，否则记录无法按原样保存。";
const char16_t* const kLineBreak = u"内容中不能含有换行，否则记录无法按原样保存。";
const char16_t* const kBeyondTheClock =
    u"到期时间的年份不在 100 年到 9999 年之间，今日到期永远找不到这一天，无法录入。";
const char16_t* const kTrailingDash =
    u"编号、组数、部位、成型日期和龄期不能以“-”结尾，否则记录无法按原样保存。";

INSTANTIATE_TEST_SUITE_P(
    Fields, EntryRefusal,
    testing::Values(RefusalCase{"empty_number", Column::Number, "", kIncomplete},
                    RefusalCase{"empty_groups", Column::Groups, "", kIncomplete},
                    RefusalCase{"empty_location", Column::Location, "", kIncomplete},
                    RefusalCase{"empty_molding_date", Column::MoldingDate, "", kIncomplete},
                    RefusalCase{"empty_age", Column::Age, "", kIncomplete},
                    RefusalCase{"separator_in_location", Column::Location, "X---Y", kSeparator},
                    RefusalCase{"separator_in_due_date", Column::DueDate, "1---2", kSeparator},
                    RefusalCase{"line_break", Column::Number, "1\r\n2", kLineBreak},
                    RefusalCase{"zero_byte", Column::Location, QByteArray("x\0y", 3),
                                u"内容中不能含有空字符，否则之后的记录都无法读回。"},
                    RefusalCase{"trailing_dash", Column::Groups, "3-", kTrailingDash},
                    RefusalCase{"outside_gbk", Column::Location, gbk(u"柱𠀀"),
                                u"内容中不能含有 GBK 编码以外的字符，否则记录无法按原样保存。"},
                    // 9999年12月31日 and 28 days.
                    RefusalCase{"due_after_year_9999", Column::DueDate, gbk(u"10000年1月28日"),
                                kBeyondTheClock},
                    RefusalCase{"due_far_after_year_9999", Column::DueDate,
                                gbk(u"99999999999999999999999年1月1日"), kBeyondTheClock},
                    RefusalCase{"due_before_year_100", Column::DueDate, gbk(u" 99年12月2日"),
                                kBeyondTheClock},
                    RefusalCase{"due_year_below_zero", Column::DueDate, gbk(u"-5877641年6月23日"),
                                kBeyondTheClock}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(EnterRecord, ADueDateCountedPastYear9999IsRefused) {
    fillFields({"1", "1", gbk(u"柱"), gbk(u"9999年12月31日"), "28", ""});
    onAgeChanged(fields, clock, {});
    ASSERT_EQ(fields.texts[Column::DueDate], gbk(u"10000年1月28日"));
    enterRecord(desk);
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, QStringView(kBeyondTheClock));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// The clock's first and last years, written with leading zeros or not, and due dates that
// name no year at its start, are taken.
TEST_F(EnterRecord, DueDatesWithinTheClocksYearsOrWithoutAYearAreTaken) {
    const char16_t* const dueDates[] = {u"9999年12月31日", u"09999年1月28日", u"100年1月1日",
                                        u"1月28日",        u"约10000年",      u"10000",
                                        u"年1月1日"};
    for (const char16_t* due : dueDates) {
        SpecimenRecord texts = entry;
        texts[Column::DueDate] = gbk(due);
        fillFields(texts);
        enterRecord(desk);
        EXPECT_TRUE(informer.shown.isEmpty()) << QString::fromUtf16(due).toStdString();
        EXPECT_EQ(lastRow()[Column::DueDate], gbk(due));
    }
}

TEST_F(EnterRecord, EmptinessIsTestedBeforeStorability) {
    fillFields({"", "1", "X---Y", "y", "7", "z"});
    enterRecord(desk);
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, QStringView(kIncomplete));
}

TEST_F(EnterRecord, ASaveThatFailsOrIsNotConfirmedKeepsTheRowAndSaysWhatTheFileHolds) {
    const struct {
        const char* name;
        QFileDevice::Permissions directoryAccess;
        QFileDevice::Permissions fileAccess;
        QString message;
        QByteArray fileAfter;
    } cases[] = {
        {"read-only directory and file", QFile::ReadOwner | QFile::ExeOwner, QFile::ReadOwner,
         saveFailedMessage(path()), "old\r\n"},
        // Without read access the directory cannot be opened to flush the rename.
        {"directory that cannot be synced", QFile::WriteOwner | QFile::ExeOwner,
         QFile::ReadOwner | QFile::WriteOwner, saveNotSyncedMessage(path()),
         QByteArrayList(entry.begin(), entry.end()).join("---") + "\r\n"},
    };
    for (const auto& [name, directoryAccess, fileAccess, message, fileAfter] : cases) {
        SCOPED_TRACE(name);
        table.clearRows();
        informer.shown.clear();
        writeFile("old\r\n");
        const int result = runWithStoreAccess(directoryAccess, fileAccess, [&] {
            fillFields(entry);
            enterRecord(desk);
            if (table.rowCount() != 1)
                return 1;
            return informer.shown.size() == 1 && informer.shown[0].text == message ? 0 : 2;
        });
        EXPECT_EQ(result, 0) << "1: the row is gone, 2: another message";
        EXPECT_EQ(readFile(), fileAfter);
    }
}

} // namespace
