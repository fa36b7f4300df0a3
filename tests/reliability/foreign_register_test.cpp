#include "operations/deleting.h"
#include "operations/record_entry.h"
#include "records/deletion_log.h"
#include "records/startup_load.h"
#include "records/store_messages.h"

#include "desk_fixture.h"
#include "ordinary_user.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Three rows as the program writes them.
const QString kRegister = u"1---2---柱---2026年2月1日---28---3月1日\r\n"
                          u"2---3---梁---2026年2月2日---28---3月2日\r\n"
                          u"3---1---板---2026年2月3日---28---3月3日\r\n"_s;
const QByteArray kGbkRegister = toGbk(kRegister);

const QList<SpecimenRecord> kRows = {
    {"1", "2", gbk(u"柱"), gbk(u"2026年2月1日"), "28", gbk(u"3月1日")},
    {"2", "3", gbk(u"梁"), gbk(u"2026年2月2日"), "28", gbk(u"3月2日")},
    {"3", "1", gbk(u"板"), gbk(u"2026年2月3日"), "28", gbk(u"3月3日")},
};

QList<SpecimenRecord> rowsWith(int row, Column column, const QByteArray& cell) {
    QList<SpecimenRecord> rows = kRows;
    rows[row][column] = cell;
    return rows;
}

QByteArray replaced(QByteArray bytes, const QByteArray& before, const QByteArray& after) {
    return bytes.replace(before, after);
}

QByteArray encoded(QStringEncoder::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

const QByteArray kZero(1, '\0');

// The entry that is made after the start, and its line.
const SpecimenRecord kEntry = {"4",  "1",           gbk(u"柱"), gbk(u"2026年1月5日10时30分"),
                               "28", gbk(u"2月2日")};
const QByteArray kEntryLine = gbk(u"4---1---柱---2026年1月5日10时30分---28---2月2日\r\n");

class ForeignRegisterTest : public DeskTest {
protected:
    QStringList filesBeside() const { return QDir(dir.path()).entryList(QDir::Files); }

    QByteArray readBeside(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void enter() {
        for (const Column column : kColumns)
            fields.texts[column] = kEntry[column];
        enterRecord(desk);
    }

    // The name the copy takes at the fixture's clock, 5 January 2026 10:30:00.
    const QString copyName = u"lq.vx.20260105-103000.found"_s;
};

struct ForeignCase {
    const char* name;
    QByteArray file;
    QList<SpecimenRecord> rows;
    // What the message at start says beside the two paths; no message when empty.
    QList<const char16_t*> told;
    // lq.vx after one 录入, before the new row's line.
    QByteArray savedBack;
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignRegister : public ForeignRegisterTest,
                        public testing::WithParamInterface<ForeignCase> {};

// Every row is read. Where a save would not write the file back byte for byte, the user is
// told once what was found and where the file as found was copied, and the copy holds it;
// otherwise nothing is said and lq.vx keeps every byte it held.
TEST_P(ForeignRegister, IsReadToldAndKeptThroughOneEntry) {
    const ForeignCase& given = GetParam();
    writeFile(given.file);
    startupLoad(desk);
    EXPECT_EQ(tableRecords(table), given.rows);
    EXPECT_EQ(fields.texts[Column::Number], "4");
    const bool copied = !given.told.isEmpty();
    if (copied) {
        ASSERT_EQ(informer.shown.size(), 1);
        EXPECT_EQ(informer.shown[0].title, u"提示"_s);
        const QString& told = informer.shown[0].text;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path()))) << told.toStdString();
        EXPECT_TRUE(told.contains(u"已原样复制为：\r\n"_s +
                                  QDir::toNativeSeparators(dir.filePath(copyName))))
            << told.toStdString();
        for (const char16_t* fragment : given.told)
            EXPECT_TRUE(told.contains(QStringView(fragment))) << told.toStdString();
        // A kind that was not found is not named.
        for (const char16_t* kind : {u"单个换行符", u"单个回车符", u"UTF-8", u"UTF-16 LE",
                                     u"UTF-16 BE", u"空行", u"不足六项", u"半个汉字"}) {
            const bool found = std::any_of(given.told.begin(), given.told.end(),
                                           [&](QStringView fragment) { return fragment == kind; });
            EXPECT_TRUE(found || !told.contains(QStringView(kind))) << told.toStdString();
        }
    } else {
        EXPECT_TRUE(informer.shown.isEmpty());
    }
    EXPECT_EQ(readFile(), given.file) << "the start writes nothing to lq.vx";

    informer.shown.clear();
    enter();
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_EQ(readFile(), given.savedBack + kEntryLine);
    EXPECT_EQ(filesBeside(), (copied ? QStringList{"lq.vx", copyName} : QStringList{"lq.vx"}));
    EXPECT_EQ(readBeside(copyName), copied ? given.file : QByteArray("<missing>"));
    // What was saved reads back as the rows the list holds, at the next start.
    const QList<SpecimenRecord> listed = tableRecords(table);
    informer.shown.clear();
    startupLoad(desk);
    EXPECT_EQ(tableRecords(table), listed);
    EXPECT_EQ(fields.texts[Column::Number], "5");
    EXPECT_TRUE(informer.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignRegister,
    testing::Values(
        ForeignCase{"zero_byte_mid_file",
                    replaced(kGbkRegister, gbk(u"梁"), gbk(u"梁") + kZero),
                    rowsWith(1, Column::Location, gbk(u"梁") + kZero),
                    {},
                    replaced(kGbkRegister, gbk(u"梁"), gbk(u"梁") + kZero)},
        ForeignCase{"zero_byte_at_the_start",
                    kZero + kGbkRegister,
                    rowsWith(0, Column::Number, kZero + "1"),
                    {},
                    kZero + kGbkRegister},
        ForeignCase{"utf16_little_endian",
                    "\xFF\xFE" + encoded(QStringEncoder::Utf16LE, kRegister),
                    kRows,
                    {u"UTF-16 LE", u"GBK"},
                    kGbkRegister},
        ForeignCase{"utf16_big_endian",
                    "\xFE\xFF" + encoded(QStringEncoder::Utf16BE, kRegister),
                    kRows,
                    {u"UTF-16 BE", u"GBK"},
                    kGbkRegister},
        ForeignCase{"seven_cells",
                    replaced(kGbkRegister, gbk(u"3月3日"), gbk(u"3月3日---已送检")),
                    rowsWith(2, Column::DueDate, gbk(u"3月3日---已送检")),
                    {},
                    replaced(kGbkRegister, gbk(u"3月3日"), gbk(u"3月3日---已送检"))},
        ForeignCase{"bare_line_feeds",
                    replaced(kGbkRegister, "\r\n", "\n"),
                    kRows,
                    {u"单个换行符", u"\\r\\n"},
                    kGbkRegister},
        ForeignCase{"utf8_with_mark",
                    "\xEF\xBB\xBF" + kRegister.toUtf8(),
                    kRows,
                    {u"UTF-8", u"GBK"},
                    kGbkRegister},
        ForeignCase{
            "utf8_without_mark", kRegister.toUtf8(), kRows, {u"UTF-8", u"GBK"}, kGbkRegister},
        ForeignCase{"utf8_with_line_feeds",
                    replaced(kRegister.toUtf8(), "\r\n", "\n"),
                    kRows,
                    {u"单个换行符", u"UTF-8"},
                    kGbkRegister},
        // A line added at the end by hand: the one difference that loses nothing.
        ForeignCase{"last_line_unended", kGbkRegister.chopped(2), kRows, {}, kGbkRegister},
        ForeignCase{"crlf_with_last_line_ended_by_a_line_feed",
                    kGbkRegister.chopped(2) + "\n",
                    rowsWith(2, Column::DueDate, gbk(u"3月3日") + "\n"),
                    {},
                    kGbkRegister.chopped(2) + "\n\r\n"},
        ForeignCase{"bare_carriage_returns",
                    replaced(kGbkRegister, "\r\n", "\r"),
                    kRows,
                    {u"单个回车符", u"\\r\\n"},
                    kGbkRegister},
        // The last line ends in the first byte of a character, without its line end.
        ForeignCase{"lead_byte_ending_the_unended_last_line",
                    kGbkRegister.chopped(2) + "\x81",
                    rowsWith(2, Column::DueDate, gbk(u"3月3日") + "\xFF\xFF"),
                    {u"半个汉字"},
                    replaced(kGbkRegister, gbk(u"3月3日\r\n"), gbk(u"3月3日") + "\xFF\xFF\r\n")},
        ForeignCase{"short_line_ending_in_a_dash",
                    replaced(kGbkRegister, gbk(u"---2026年2月2日---28---3月2日"), "-"),
                    {kRows[0], {"2", "3", gbk(u"梁"), "", "", "-"}, kRows[2]},
                    {u"不足六项"},
                    replaced(kGbkRegister, gbk(u"---2026年2月2日---28---3月2日"), "----------")},
        ForeignCase{"empty_lines",
                    "\r\n" + replaced(kGbkRegister, gbk(u"3月1日\r\n"), gbk(u"3月1日\r\n\r\n")),
                    kRows,
                    {u"空行"},
                    kGbkRegister},
        ForeignCase{"short_line",
                    replaced(kGbkRegister, gbk(u"---2026年2月2日---28---3月2日"), ""),
                    {kRows[0], {"2", "3", gbk(u"梁"), "", "", ""}, kRows[2]},
                    {u"不足六项"},
                    replaced(kGbkRegister, gbk(u"---2026年2月2日---28---3月2日"), "---------")}),
    [](const testing::TestParamInfo<ForeignCase>& info) { return info.param.name; });

// A register another program saved in UTF-8, holding characters that GBK lacks after 柱.
const QString kLostRegister = QString(kRegister).replace(u"柱"_s, u"柱€😀𠀀"_s);

enum class Unkept { Uncopied, Unread };

struct FirstSaveCase {
    const char* name;
    Unkept original;
    bool byDeletion;
    // The user's answer to the question before the first save.
    bool yes;
};

void PrintTo(const FirstSaveCase& c, std::ostream* out) {
    *out << c.name;
}

class UnkeptOriginal : public ForeignRegisterTest,
                       public testing::WithParamInterface<FirstSaveCase> {
protected:
    // What lq.vx holds after two saves, the first one answered yes.
    QByteArray savedTwice() const {
        const FirstSaveCase& c = GetParam();
        if (c.original == Unkept::Unread)
            return c.byDeletion ? QByteArray() : kEntryLine + kEntryLine;
        const QByteArray gbkRows = toGbk(kLostRegister);
        return c.byDeletion
                   ? replaced(gbkRows, gbk(u"2---3---梁---2026年2月2日---28---3月2日\r\n"), "")
                   : gbkRows + kEntryLine + kEntryLine;
    }
};

// Where the start can keep the register nowhere (no copy could be written: a folder that takes
// no new file, a writable lq.vx; or the file cannot be read at all), it says so. The first save,
// whichever operation makes it, asks before it replaces the file, naming the characters that
// will be lost. Yes saves, and later saves ask nothing; no leaves the file as it was and the
// change in the list, with no other message, and the next save asks again.
TEST_P(UnkeptOriginal, IsReplacedOnlyAfterAYes) {
    const FirstSaveCase& c = GetParam();
    const bool unread = c.original == Unkept::Unread;
    const QByteArray found = unread ? kGbkRegister : kLostRegister.toUtf8();
    writeFile(found);
    const QString question =
        unread ? replaceUnreadQuestion(path()) : replaceUncopiedQuestion(path(), u"€😀𠀀"_s);
    // A deletion reads the file again after it saved: a file that replaced a write-only one
    // keeps who may read it, so it is still unreadable.
    const QStringList afterwards =
        !c.byDeletion ? QStringList{}
        : unread
            ? (c.yes ? QStringList{u"已经删除选中！"_s, unreadableStoreMessage(path())}
                     : QStringList{u"已经删除选中！"_s})
            : QStringList{u"已经删除选中！"_s, deletionLogFailedMessage(deletionLogPath(path()))};
    const QFileDevice::Permissions writable = QFile::ReadOwner | QFile::WriteOwner;
    const int result = runWithStoreAccess(
        unread ? writable | QFile::ExeOwner : QFile::ReadOwner | QFile::ExeOwner,
        unread ? QFile::WriteOwner : writable, [&] {
            startupLoad(desk);
            if (informer.shown.size() != 1 ||
                !(unread ? informer.shown[0].text == unreadableStoreMessage(path())
                         : informer.shown[0].text.contains(
                               u"无法把原来的文件复制为：\r\n"_s +
                               QDir::toNativeSeparators(dir.filePath(copyName)))))
                return 1;
            const int rowsAtStart = table.rowCount();
            informer.shown.clear();
            qint64 sizeWhenAsked = -1;
            informer.onAsk = [&] { sizeWhenAsked = QFileInfo(path()).size(); };
            informer.answers = {c.yes};
            // A deletion removes the second row the first time, nothing the second.
            const auto save = [&](bool first) {
                if (!c.byDeletion) {
                    enter();
                } else {
                    if (first && table.rowCount() > 1)
                        tick(1);
                    deleteTicked(desk);
                }
            };
            save(true);
            if (informer.asked.size() != 1 || informer.asked[0].text != question ||
                sizeWhenAsked != found.size())
                return 2;
            if (table.rowCount() != rowsAtStart + (!c.byDeletion ? 1 : unread ? 0 : -1))
                return 3;
            QStringList shown;
            for (const ShownMessage& message : informer.shown)
                shown.append(message.text);
            if (shown != afterwards)
                return 4;
            informer.asked.clear();
            save(false);
            return informer.asked.size() == (c.yes ? 0 : 1) ? 0 : 5;
        });
    EXPECT_EQ(result, 0) << "1: not told at start, 2: not asked once before the file changed, "
                            "3: the list lost the change, 4: other messages, 5: asked again "
                            "after a yes, or not after a no";
    EXPECT_EQ(readFile(), c.yes ? savedTwice() : found);
    EXPECT_EQ(filesBeside(), QStringList{"lq.vx"});
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnkeptOriginal,
    testing::Values(FirstSaveCase{"uncopied_entry_yes", Unkept::Uncopied, false, true},
                    FirstSaveCase{"uncopied_entry_no", Unkept::Uncopied, false, false},
                    FirstSaveCase{"uncopied_deletion_yes", Unkept::Uncopied, true, true},
                    FirstSaveCase{"uncopied_deletion_no", Unkept::Uncopied, true, false},
                    FirstSaveCase{"unread_entry_yes", Unkept::Unread, false, true},
                    FirstSaveCase{"unread_entry_no", Unkept::Unread, false, false},
                    FirstSaveCase{"unread_deletion_yes", Unkept::Unread, true, true},
                    FirstSaveCase{"unread_deletion_no", Unkept::Unread, true, false}),
    [](const testing::TestParamInfo<FirstSaveCase>& info) { return info.param.name; });

} // namespace
