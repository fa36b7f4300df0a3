#include "records/record_store.h"

#include "records/store_messages.h"

#include "fakes.h"
#include "ordinary_user.h"
#include "store_dir_fixture.h"
#include "table_rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class RecordStore : public StoreDirTest {
protected:
    static void addRow(RecordTable& table, const SpecimenRecord& record) {
        table.appendRow();
        for (const Column column : kColumns)
            table.setCell(table.rowCount() - 1, column, record[column]);
    }

    QList<SpecimenRecord> loadFile(const QByteArray& bytes, ForeignText* foreign = nullptr) const {
        writeFile(bytes);
        RecordTable table;
        EXPECT_TRUE(loadRegister(path(), table, foreign));
        return tableRecords(table);
    }
};

const SpecimenRecord kColumn17 = {
    "17", "3", gbk(u"柱"), gbk(u"2024年10月8日14时30分"), "28", gbk(u"11月5日")};
const SpecimenRecord kBeam18 = {
    "18", "4", gbk(u"梁"), gbk(u"2024年10月8日15时5分"), "7", gbk(u"10月15日")};

const QByteArray kExampleFile = QByteArray::fromHex(
    "31372d2d2d332d2d2dd6f92d2d2d32303234c4ea3130d4c238c8d53134cab13330b7d62d2d2d32382d2d2d3131d4"
    "c235c8d50d0a"
    "31382d2d2d342d2d2dc1ba2d2d2d32303234c4ea3130d4c238c8d53135cab135b7d62d2d2d372d2d2d3130d4c2"
    "3135c8d50d0a");

TEST_F(RecordStore, SavesTheExampleByteForByte) {
    RecordTable table;
    addRow(table, kColumn17);
    addRow(table, kBeam18);
    ASSERT_TRUE(saveRegister(path(), table));
    const QByteArray bytes = readFile();
    EXPECT_EQ(bytes.size(), 103);
    EXPECT_EQ(bytes.left(52).toHex(' '), kExampleFile.left(52).toHex(' '));
    EXPECT_EQ(bytes, kExampleFile);
}

TEST_F(RecordStore, LoadsTheExampleBackInOrderUnticked) {
    writeFile(kExampleFile);
    RecordTable table;
    ASSERT_TRUE(loadRegister(path(), table));
    EXPECT_EQ(tableRecords(table), (QList<SpecimenRecord>{kColumn17, kBeam18}));
    EXPECT_FALSE(table.isChecked(0));
    EXPECT_FALSE(table.isChecked(1));
}

TEST_F(RecordStore, EmptyTableSavesAsAnEmptyFileOverAnOldOne) {
    writeFile("old content\r\n");
    RecordTable table;
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(readFile(), QByteArray(""));
    QFile::remove(path());
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(readFile().size(), 0);
}

TEST_F(RecordStore, EmptyCellsSaveAsNothingBetweenSeparators) {
    RecordTable table;
    SpecimenRecord noLocation = kColumn17;
    noLocation[Column::Location] = "";
    addRow(table, noLocation);
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(readFile(), gbk(u"17---3------2024年10月8日14时30分---28---11月5日\r\n"));
    EXPECT_EQ(loadFile(readFile()), (QList<SpecimenRecord>{noLocation}));
}

TEST_F(RecordStore, RowWithEmptyDueDateComesBackWhole) {
    RecordTable table;
    SpecimenRecord noDueDate = kColumn17;
    noDueDate[Column::DueDate] = "";
    addRow(table, noDueDate);
    addRow(table, kBeam18);
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(loadFile(readFile()), (QList<SpecimenRecord>{noDueDate, kBeam18}));
}

struct LoadCase {
    const char* name;
    QByteArray file;
    QList<SpecimenRecord> rows;
    ForeignText foreign = {};
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadRegister : public RecordStore, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadRegister, GivesTheRows) {
    ForeignText foreign{.bareLineFeeds = true, .utf8 = true, .emptyLines = true};
    EXPECT_EQ(loadFile(GetParam().file, &foreign), GetParam().rows);
    EXPECT_EQ(foreign.bareLineFeeds, GetParam().foreign.bareLineFeeds);
    EXPECT_EQ(foreign.bareCarriageReturns, GetParam().foreign.bareCarriageReturns);
    EXPECT_EQ(foreign.utf8, GetParam().foreign.utf8);
    EXPECT_EQ(foreign.utf16LittleEndian, GetParam().foreign.utf16LittleEndian);
    EXPECT_EQ(foreign.utf16BigEndian, GetParam().foreign.utf16BigEndian);
    EXPECT_EQ(foreign.emptyLines, GetParam().foreign.emptyLines);
    EXPECT_EQ(foreign.shortLines, GetParam().foreign.shortLines);
    EXPECT_EQ(foreign.cutCharacter, GetParam().foreign.cutCharacter);
}

constexpr ForeignText kLineFeeds{.bareLineFeeds = true};
constexpr ForeignText kUtf8{.utf8 = true};
constexpr ForeignText kShortLines{.shortLines = true};
const QByteArray kUtf8Mark = "\xEF\xBB\xBF";
const QString kExampleText =
    QStringLiteral("17---3---柱---2024年10月8日14时30分---28---11月5日\r\n"
                   "18---4---梁---2024年10月8日15时5分---7---10月15日\r\n");
const QByteArray kExampleUtf8 = kExampleText.toUtf8();

QByteArray utf16(QStringEncoder::Encoding byteOrder, const QString& text) {
    QStringEncoder encoder(byteOrder);
    return encoder.encode(text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadRegister,
    testing::Values(
        LoadCase{"empty_file", "", {}},
        LoadCase{"last_line_unended",
                 "a---b---c---d---e---f\r\ng---h---i---j---k---l",
                 {{"a", "b", "c", "d", "e", "f"}, {"g", "h", "i", "j", "k", "l"}}},
        LoadCase{"final_line_end_adds_no_row",
                 "a---b---c---d---e---f\r\n",
                 {{"a", "b", "c", "d", "e", "f"}}},
        LoadCase{"zero_byte_stays_in_its_cell",
                 QByteArray("a---b---c---d---e---f\r\n\0g---h---i---j---k---l\r\n", 47),
                 {{"a", "b", "c", "d", "e", "f"}, {QByteArray("\0g", 2), "h", "i", "j", "k", "l"}}},
        LoadCase{"starts_with_zero_byte",
                 QByteArray("\0a---b---c---d---e---f\r\n", 24),
                 {{QByteArray("\0a", 2), "b", "c", "d", "e", "f"}}},
        LoadCase{"trailing_dash_shifts",
                 "A----B---c---d---e---f\r\n",
                 {{"A", "-B", "c", "d", "e", "f"}}},
        LoadCase{"extra_fields_stay_in_the_due_date",
                 gbk(u"1---2---X---Y---d---6月7日---已送检---\r\n"),
                 {{"1", "2", "X", "Y", "d", gbk(u"6月7日---已送检---")}}},
        LoadCase{"empty_due_date_is_no_short_line",
                 "a---b---c---d---e---\r\n",
                 {{"a", "b", "c", "d", "e", ""}}},
        LoadCase{"fewer_fields_keep_the_row",
                 "a---b---c\r\n",
                 {{"a", "b", "c", "", "", ""}},
                 kShortLines},
        LoadCase{"empty_lines_give_no_row",
                 "\r\na---b---c---d---e---f\r\n\r\n\r\ng---h---i---j---k---l\r\n",
                 {{"a", "b", "c", "d", "e", "f"}, {"g", "h", "i", "j", "k", "l"}},
                 {.emptyLines = true}},
        LoadCase{
            "bare_line_feeds_end_lines",
            "a---b---c---d---e---f\ng---h\n\ni",
            {{"a", "b", "c", "d", "e", "f"}, {"g", "h", "", "", "", ""}, {"i", "", "", "", "", ""}},
            {.bareLineFeeds = true, .emptyLines = true, .shortLines = true}},
        LoadCase{"one_crlf_keeps_line_feeds_in_cells",
                 "a---b---c---d---e---f\ng---h\r\n",
                 {{"a", "b", "c", "d", "e", "f\ng---h"}}},
        LoadCase{"bare_carriage_returns_end_lines",
                 "a---b---c---d---e---f\rg---h---i---j---k---l\r",
                 {{"a", "b", "c", "d", "e", "f"}, {"g", "h", "i", "j", "k", "l"}},
                 {.bareCarriageReturns = true}},
        // A lead byte takes the carriage return after it, as it takes any byte.
        LoadCase{"carriage_return_after_a_lead_byte_ends_no_line",
                 "a---b---c---d---e---\xD6\rg---h---i---j---k---l",
                 {{"a", "b", "c", "d", "e", "\xD6\rg---h---i---j---k---l"}},
                 {.bareCarriageReturns = true}},
        LoadCase{"line_feeds_keep_carriage_returns_in_cells",
                 "a---b---c---d---e---f\rx\ng---h---i---j---k---l",
                 {{"a", "b", "c", "d", "e", "f\rx"}, {"g", "h", "i", "j", "k", "l"}},
                 kLineFeeds},
        // The lead byte would take the "\r" of the line end a save adds after it.
        LoadCase{"lead_byte_ending_the_unended_last_line_is_marked",
                 gbk(u"a---b---c---d---e---3月9日") + "\x81",
                 {{"a", "b", "c", "d", "e", gbk(u"3月9日") + "\xFF\xFF"}},
                 {.cutCharacter = true}},
        LoadCase{"lead_byte_ending_carriage_return_lines_is_marked",
                 "a---b---c---d---e---f\rg---h---i---j---k---\x81",
                 {{"a", "b", "c", "d", "e", "f"}, {"g", "h", "i", "j", "k", "\xFF\xFF"}},
                 {.bareCarriageReturns = true, .cutCharacter = true}},
        // It took the "\r", and the line's last byte is the line feed.
        LoadCase{"lead_byte_before_the_last_line_end_is_no_cut",
                 "a---b---c---d---e---f\x81\r\n",
                 {{"a", "b", "c", "d", "e", "f\x81\r\n"}}},
        // Its row is taken as a save of it reads back: six cells, the dash shifted.
        LoadCase{"short_line_ending_in_a_dash",
                 "a---b-\r\n",
                 {{"a", "b", "", "", "", "-"}},
                 kShortLines},
        LoadCase{"utf8_with_mark", kUtf8Mark + kExampleUtf8, {kColumn17, kBeam18}, kUtf8},
        LoadCase{"utf8_without_mark", kExampleUtf8, {kColumn17, kBeam18}, kUtf8},
        LoadCase{"utf8_with_mark_and_line_feeds",
                 kUtf8Mark + QByteArray(kExampleUtf8).replace("\r\n", "\n"),
                 {kColumn17, kBeam18},
                 {.bareLineFeeds = true, .utf8 = true}},
        LoadCase{"utf16_little_endian_with_mark",
                 "\xFF\xFE" + utf16(QStringEncoder::Utf16LE, kExampleText),
                 {kColumn17, kBeam18},
                 {.utf16LittleEndian = true}},
        LoadCase{"utf16_big_endian_with_mark",
                 "\xFE\xFF" + utf16(QStringEncoder::Utf16BE, kExampleText),
                 {kColumn17, kBeam18},
                 {.utf16BigEndian = true}},
        // A second mark is a character of the text; a byte left over is a replacement one.
        LoadCase{"utf16_second_mark_and_odd_byte",
                 "\xFF\xFE" + utf16(QStringEncoder::Utf16LE, u"\uFEFFa---b---c---d---e---f"_s) +
                     "x",
                 {{gbk(u"\uFEFFa"), "b", "c", "d", "e", gbk(u"f\uFFFD")}},
                 {.utf16LittleEndian = true}},
        LoadCase{"utf8_mark_on_ascii",
                 kUtf8Mark + "a---b---c---d---e---f\r\n",
                 {{"a", "b", "c", "d", "e", "f"}},
                 kUtf8},
        // Each character that GBK lacks becomes the stand-in pair that no GBK text holds.
        LoadCase{"utf8_outside_gbk_is_marked",
                 QStringView(u"1---2---𠀀😀---é©---28---€\r\n").toUtf8(),
                 {{"1", "2", "\xFF\xFF\xFF\xFF", "\xA8\xA6\xFF\xFF", "28", "\xFF\xFF"}},
                 kUtf8},
        LoadCase{"gbk_rows_are_not_utf8",
                 gbk(u"1---2---柱---2026年3月1日---28---3月29日\r\n"),
                 {{"1", "2", gbk(u"柱"), gbk(u"2026年3月1日"), "28", gbk(u"3月29日")}}},
        // C1 AA CD A8 has the shape of UTF-8 but is not: C1 would begin an overlong form.
        LoadCase{"gbk_looking_like_utf8_is_not_utf8",
                 gbk(u"联通---1---a---b---c---d\r\n"),
                 {{gbk(u"联通"), "1", "a", "b", "c", "d"}}},
        LoadCase{"ascii_is_not_foreign", "a---b---c---d---e---f", {{"a", "b", "c", "d", "e", "f"}}},
        LoadCase{"separator_inside_double_byte_is_missed",
                 "\xD6-----b---c---d---e---f\r\n",
                 {{"\xD6-", "-b", "c", "d", "e", "f"}}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(RecordStore, MissingFileIsAnEmptyRegisterAndIsNotCreated) {
    RecordTable table;
    EXPECT_TRUE(loadRegister(path(), table));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(RecordStore, DirectoryInPlaceOfTheFileIsUnreadable) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("lq.vx"));
    RecordTable table;
    EXPECT_FALSE(loadRegister(path(), table));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(saveRegister(path(), table));
}

TEST_F(RecordStore, FileWithoutReadPermissionIsUnreadable) {
    writeFile(kExampleFile);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::WriteOwner | QFile::WriteOther));
    const int result = runAsOrdinaryUser([&] {
        RecordTable table;
        return loadRegister(path(), table) ? 1 : table.rowCount() == 0 ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
}

struct AccessCase {
    const char* name;
    QFileDevice::Permissions directoryAccess;
    QFileDevice::Permissions fileAccess;
    bool written;
    bool synced;
    // A folder where the save writes its new version first, left there by someone.
    bool folderInTheWay = false;
    SaveOutcome::Obstacle obstacle = SaveOutcome::None;
};

void PrintTo(const AccessCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveWithAccess : public RecordStore, public testing::WithParamInterface<AccessCase> {};

// One row saved over the example by an ordinary user, with the directory and the file at the
// given access for everyone: what the save reports, what the file then holds, and that
// nothing is left beside it.
TEST_P(SaveWithAccess, ReportsWhatTheFileHolds) {
    const AccessCase& c = GetParam();
    writeFile(kExampleFile);
    const QString unfinished = unfinishedSavePath(path());
    if (c.folderInTheWay) {
        ASSERT_TRUE(QDir().mkdir(unfinished));
    }
    const int result = runWithStoreAccess(c.directoryAccess, c.fileAccess, [&] {
        RecordTable table;
        table.appendRow();
        table.setCell(0, Column::Number, "new");
        const SaveOutcome outcome = saveRegister(path(), table);
        return int(outcome.written) | int(outcome.synced) << 1 | outcome.obstacle << 2;
    });
    EXPECT_EQ(result, int(c.written) | int(c.synced) << 1 | c.obstacle << 2)
        << "1: written, 2: synced, 4 and up: the obstacle";
    EXPECT_EQ(readFile(), c.written ? "new---------------\r\n" : kExampleFile);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"lq.vx"});
    EXPECT_EQ(QFileInfo(unfinished).isDir(), c.folderInTheWay) << "never removed";
    // The message names what stands in the way, where it is.
    const QString told = saveFailedMessage(path(), c.obstacle);
    EXPECT_EQ(told.contains(QDir::toNativeSeparators(unfinished)),
              c.obstacle == SaveOutcome::UnfinishedSaveInTheWay)
        << told.toStdString();
}

constexpr QFileDevice::Permissions kReadable = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFileDevice::Permissions kWritable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

INSTANTIATE_TEST_SUITE_P(
    Access, SaveWithAccess,
    testing::Values(
        AccessCase{"writable", kWritable, kWritable, true, true},
        // Where only the file may be written it is written in place.
        AccessCase{"read_only_directory", kReadable, kWritable, true, true},
        AccessCase{"read_only_directory_and_file", kReadable, kReadable, false, false},
        // A register made read-only is kept, though a new version could be renamed over it.
        AccessCase{"read_only_file", kWritable, kReadable, false, false},
        // Without read access the directory cannot be opened to flush the rename.
        AccessCase{"directory_that_cannot_be_synced", QFile::WriteOwner | QFile::ExeOwner,
                   kWritable, true, false},
        AccessCase{"folder_where_the_new_version_goes", kWritable, kWritable, false, false, true,
                   SaveOutcome::UnfinishedSaveInTheWay},
        // Where the folder takes no new file, the store file is written in place all the same.
        AccessCase{"folder_where_the_new_version_goes_in_a_read_only_directory", kReadable,
                   kWritable, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordStore, SaveLeavesNothingBesideTheStoreAndKeepsWhoMayReadIt) {
    writeFile(kExampleFile);
    const QFileDevice::Permissions access = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path(), access));
    const QFileDevice::Permissions before = QFile::permissions(path());
    // What a save cut short left, here a link that must not be written through.
    const QString elsewhere = dir.filePath("elsewhere");
    ASSERT_TRUE(QFile::copy(path(), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, unfinishedSavePath(path())));

    RecordTable table;
    addRow(table, kColumn17);
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(readFile(), kExampleFile.left(52));
    EXPECT_EQ(QFile::permissions(path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{"elsewhere", "lq.vx"}));
    QFile other(elsewhere);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), kExampleFile);
}

TEST_F(RecordStore, StoreFileThatIsALinkIsSavedWhereItLeads) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("register.vx");
    ASSERT_TRUE(QFile::link(target, path()));
    RecordTable table;
    addRow(table, kColumn17);
    ASSERT_TRUE(saveRegister(path(), table));
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readFile(), kExampleFile.left(52));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"register.vx"});
}

TEST_F(RecordStore, RoundTripKeepsLongAndUnusualCells) {
    RecordTable table;
    addRow(table, {QByteArray(20000, '7'), "-3", gbk(u"板 𠀀 ｘ"), " ", "\t", "a-b--c"});
    addRow(table, {"", "", "", "", "", "x"});
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(loadFile(readFile()), tableRecords(table));
}

TEST(StorePath, IsTheProgramDirectoryAndTheFileName) {
    EXPECT_EQ(storePath(), QCoreApplication::applicationDirPath() + "/lq.vx");
    EXPECT_FALSE(programDirectory().endsWith('/'));
}

} // namespace
