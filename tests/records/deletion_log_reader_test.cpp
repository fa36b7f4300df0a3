#include "records/deletion_log_reader.h"

#include "fakes.h"
#include "ordinary_user.h"
#include "records/record_store.h"
#include "store_dir_fixture.h"

#include <QDir>
#include <QStringEncoder>

// Found by gtest next to the type.
void PrintTo(const UnreadLines& part, std::ostream* out) {
    *out << "reason " << part.reason << " lines " << part.firstLine << "-" << part.lastLine;
}

namespace {

// A row as the program logs one.
QByteArray row(const char* number) {
    return number + gbk(u"---1---柱---2025年12月8日9时0分---28---1月5日");
}

const QByteArray kDeleted = gbk(u"2026年1月5日10时30分 删除");
const QByteArray kDueDeleted = gbk(u"2026年1月6日17时0分9秒 删除到期");
const QByteArray kRestored = gbk(u"2026年1月6日18时 恢复");
const QByteArray kAtMidnight = gbk(u"2026年1月7日 删除");

struct Entry {
    QByteArray heading;
    bool restore;
    QList<QByteArray> lines;
    friend bool operator==(const Entry&, const Entry&) = default;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << fromGbk(entry.heading).toStdString() << (entry.restore ? " (restore)" : "") << ":";
    for (const QByteArray& line : entry.lines)
        *out << " [" << fromGbk(line).toStdString() << "]";
}

QList<Entry> entriesOf(const DeletionLogContent& content) {
    QList<Entry> entries;
    for (const LogEntry& entry : content.entries) {
        QList<QByteArray> lines;
        for (const RegisterLine& logged : entry.rows)
            lines.append(logged.line());
        entries.append({entry.heading, entry.restore, lines});
    }
    return entries;
}

struct LogCase {
    const char* name;
    QByteArray text;
    QList<Entry> entries;
    QList<UnreadLines> unread;
};

void PrintTo(const LogCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseDeletionLog : public testing::TestWithParam<LogCase> {};

TEST_P(ParseDeletionLog, GivesTheEntriesAndWhatItCouldNotRead) {
    const DeletionLogContent content = parseDeletionLog(GetParam().text);
    EXPECT_EQ(entriesOf(content), GetParam().entries);
    EXPECT_EQ(content.unread, GetParam().unread);
}

const QByteArray kTwoDeletions = kDeleted + "\r\n" + row("A") + "\r\n" + row("B") + "\r\n\r\n" +
                                 kDueDeleted + "\r\n" + row("C") + "\r\n";
const QList<Entry> kTwoEntries = {{kDeleted, false, {row("A"), row("B")}},
                                  {kDueDeleted, false, {row("C")}}};

// The program's GBK text as an editor saves it in another encoding, without a byte-order mark.
QByteArray encoded(QStringEncoder::Encoding encoding, const QByteArray& gbkText) {
    QStringEncoder encoder(encoding);
    return encoder.encode(fromGbk(gbkText));
}

QByteArray lineFeeds(QByteArray text) {
    return text.replace("\r\n", "\n");
}

// As an old Mac editor saves it.
QByteArray carriageReturns(QByteArray text) {
    return text.replace("\r\n", "\r");
}

// What the program appends to a log that is not empty: a blank line, a heading, its rows.
const QByteArray kAppended = "\r\n" + kDeleted + "\r\n" + row("D") + "\r\n";
const QList<Entry> kThreeEntries = kTwoEntries + QList<Entry>{{kDeleted, false, {row("D")}}};

INSTANTIATE_TEST_SUITE_P(
    Logs, ParseDeletionLog,
    testing::Values(
        LogCase{"empty", "", {}, {}},
        LogCase{"headings_and_their_rows", kTwoDeletions, kTwoEntries, {}},
        LogCase{
            "bare_line_feeds", QByteArray(kTwoDeletions).replace("\r\n", "\n"), kTwoEntries, {}},
        LogCase{"bare_carriage_returns", carriageReturns(kTwoDeletions), kTwoEntries, {}},
        LogCase{"a_line_feed_in_a_cell_where_lines_end_in_crlf",
                kDeleted + "\r\n" + row("A\nB") + "\r\n",
                {{kDeleted, false, {row("A\nB")}}},
                {}},
        LogCase{"restores_and_a_heading_at_midnight",
                kDeleted + "\r\n" + row("A") + "\r\n\r\n" + kRestored + "\r\n" + row("A") +
                    "\r\n\r\n" + kAtMidnight + "\r\n" + row("B") + "\r\n",
                {{kDeleted, false, {row("A")}},
                 {kRestored, true, {row("A")}},
                 {kAtMidnight, false, {row("B")}}},
                {}},
        LogCase{"invalid_bytes_in_a_row_are_kept",
                kDeleted + "\r\n" + row("\x80\xFF\xFE\x7F") + "\r\n",
                {{kDeleted, false, {row("\x80\xFF\xFE\x7F")}}},
                {}},
        LogCase{"text_before_the_first_heading",
                gbk(u"备注\r\n2026年1月5日\r\n") + kTwoDeletions,
                kTwoEntries,
                {{UnreadLines::BeforeFirstHeading, 1, 2}}},
        LogCase{"a_heading_with_no_rows",
                kDeleted + "\r\n\r\n" + kDueDeleted + "\r\n" + row("C") + "\r\n",
                {{kDueDeleted, false, {row("C")}}},
                {{UnreadLines::HeadingWithoutRows, 1, 1}}},
        LogCase{"a_last_line_cut_short",
                kDeleted + "\r\n" + row("A") + "\r\n" + row("B").first(20),
                {{kDeleted, false, {row("A")}}},
                {{UnreadLines::CutShort, 3, 3}}},
        LogCase{"a_last_heading_cut_short",
                kTwoDeletions + "\r\n" + kDeleted.first(23),
                kTwoEntries,
                {{UnreadLines::HeadingWithoutRows, 8, 8}}},
        LogCase{"a_last_heading_cut_short_in_its_time",
                kTwoDeletions + "\r\n" + kDeleted.first(14),
                kTwoEntries,
                {{UnreadLines::NotARow, 8, 8}}},
        // The next deletion ends the cut line and puts its heading right under it.
        LogCase{"a_row_cut_short_in_the_middle_of_a_character",
                kDeleted + "\r\n" + row("A") + "\r\n" + row("B").first(9) + "\r\n" + kDueDeleted +
                    "\r\n" + row("C") + "\r\n",
                {{kDeleted, false, {row("A")}}, {kDueDeleted, false, {row("C")}}},
                {{UnreadLines::CutShort, 3, 3}}},
        LogCase{"a_heading_whose_only_row_was_cut_short",
                kDeleted + "\r\n" + row("A").first(12) + "\r\n" + kDueDeleted + "\r\n" + row("C") +
                    "\r\n",
                {{kDueDeleted, false, {row("C")}}},
                {{UnreadLines::HeadingWithoutRows, 1, 1}, {UnreadLines::CutShort, 2, 2}}},
        LogCase{"lines_that_are_no_rows",
                kDeleted + "\r\n" + row("A") + "\r\n" + gbk(u"柱 28天\r\n") + "A\r\n" + row("B") +
                    "\r\n",
                {{kDeleted, false, {row("A"), row("B")}}},
                {{UnreadLines::NotARow, 3, 4}}},
        // The store keeps a zero byte in its cell, so such a row comes back as it was removed.
        LogCase{"a_zero_byte_stays_in_its_row",
                kDeleted + "\r\n" + QByteArray("A---1\0---x---y---z---w", 23) + "\r\n",
                {{kDeleted, false, {QByteArray("A---1\0---x---y---z---w", 23)}}},
                {}},
        LogCase{"utf8_with_mark",
                "\xEF\xBB\xBF" + encoded(QStringEncoder::Utf8, kTwoDeletions),
                kTwoEntries,
                {}},
        LogCase{"utf8_without_mark", encoded(QStringEncoder::Utf8, kTwoDeletions), kTwoEntries, {}},
        LogCase{"utf8_with_line_feeds",
                encoded(QStringEncoder::Utf8, lineFeeds(kTwoDeletions)),
                kTwoEntries,
                {}},
        LogCase{"utf16_little_endian_with_mark",
                "\xFF\xFE" + encoded(QStringEncoder::Utf16LE, kTwoDeletions),
                kTwoEntries,
                {}},
        LogCase{"utf16_big_endian_with_mark",
                "\xFE\xFF" + encoded(QStringEncoder::Utf16BE, kTwoDeletions),
                kTwoEntries,
                {}},
        // The program appends in GBK with "\r\n" to whatever an editor left.
        LogCase{"line_feeds_then_the_programs_deletion",
                lineFeeds(kTwoDeletions) + kAppended,
                kThreeEntries,
                {}},
        LogCase{"carriage_returns_then_the_programs_deletion",
                carriageReturns(kTwoDeletions) + kAppended,
                kThreeEntries,
                {}},
        LogCase{"utf16_big_endian_with_carriage_returns_told_by_line",
                "\xFE\xFF" + encoded(QStringEncoder::Utf16BE,
                                     carriageReturns(kTwoDeletions + gbk(u"柱 28天\r\n"))),
                kTwoEntries,
                {{UnreadLines::NotARow, 7, 7}}},
        LogCase{"utf8_with_mark_then_the_programs_deletion",
                "\xEF\xBB\xBF" + encoded(QStringEncoder::Utf8, kTwoDeletions) + kAppended,
                kThreeEntries,
                {}},
        LogCase{"utf8_with_line_feeds_then_the_programs_deletions",
                encoded(QStringEncoder::Utf8, lineFeeds(kTwoDeletions)) + kAppended + kAppended,
                kThreeEntries + QList<Entry>{{kDeleted, false, {row("D")}}},
                {}},
        LogCase{"utf16_little_endian_then_the_programs_deletion",
                "\xFF\xFE" + encoded(QStringEncoder::Utf16LE, kTwoDeletions) + kAppended,
                kThreeEntries,
                {}},
        // Lines are numbered as an editor counts them, each part by its own line ends.
        LogCase{"utf8_with_line_feeds_then_the_programs_deletion_told_by_line",
                encoded(QStringEncoder::Utf8,
                        lineFeeds(gbk(u"备注\r\n") + kTwoDeletions + gbk(u"柱 28天\r\n"))) +
                    kAppended + gbk(u"柱 28天\r\n"),
                kThreeEntries,
                {{UnreadLines::BeforeFirstHeading, 1, 1},
                 {UnreadLines::NotARow, 8, 8},
                 {UnreadLines::NotARow, 12, 12}}},
        // The line the editor left without its line end is where a crash may have stopped.
        LogCase{"utf8_last_line_unended_then_the_programs_deletion",
                encoded(QStringEncoder::Utf8, kTwoDeletions.chopped(2)) + kAppended,
                {{kDeleted, false, {row("A"), row("B")}}, {kDeleted, false, {row("D")}}},
                {{UnreadLines::HeadingWithoutRows, 5, 5}, {UnreadLines::CutShort, 6, 6}}},
        LogCase{"a_row_is_never_a_heading",
                kDeleted + "\r\n" + kDeleted + "---x\r\n",
                {{kDeleted, false, {kDeleted + "---x------------"}}},
                {}}),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

using ReadDeletionLog = StoreDirTest;

// However the store's rule for a line's cells changes, a logged row comes back as the
// store file would load its line.
TEST_F(ReadDeletionLog, SplitsEachRowAsTheStoreLoadsItsLine) {
    const QList<QByteArray> lines = {"a---b",
                                     "a----b---c",
                                     "a------b",
                                     "\xD6---b---c---d---e---f",
                                     "1---2---3---4---5---6---7---8",
                                     "-------",
                                     gbk(u"柱---梁---板")};
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        writeFile(line + "\r\n");
        RecordTable table;
        ASSERT_TRUE(loadRegister(path(), table));
        ASSERT_EQ(table.rowCount(), 1);
        const DeletionLogContent content = parseDeletionLog(kDeleted + "\r\n" + line + "\r\n");
        ASSERT_EQ(content.entries.size(), 1u);
        ASSERT_EQ(content.entries[0].rows.size(), 1u);
        for (const Column column : kColumns)
            EXPECT_EQ(content.entries[0].rows[0].cell(column), table.cellText(0, column));
    }
}

TEST_F(ReadDeletionLog, TellsAMissingFromAnUnreadableLog) {
    const QString log = dir.filePath("log.txt");
    EXPECT_EQ(readDeletionLog(log).access, DeletionLogReading::Access::Missing);

    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTwoDeletions);
    }
    const DeletionLogReading read = readDeletionLog(log);
    EXPECT_EQ(read.access, DeletionLogReading::Access::Read);
    EXPECT_EQ(entriesOf(read.content), kTwoEntries);

    ASSERT_TRUE(setAccessForAll(dir.path(), QFile::ReadOwner | QFile::ExeOwner) &&
                setAccessForAll(log, {}));
    EXPECT_EQ(runAsOrdinaryUser([&] {
                  return readDeletionLog(log).access == DeletionLogReading::Access::Unreadable ? 0
                                                                                               : 1;
              }),
              0);
    ASSERT_TRUE(
        setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QDir().mkdir(log));
    EXPECT_EQ(readDeletionLog(log).access, DeletionLogReading::Access::Unreadable);
}

} // namespace
