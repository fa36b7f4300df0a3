#include "operations/restoring.h"

#include "desk_fixture.h"
#include "operations/deleting.h"
#include "operations/record_entry.h"
#include "operations/restore_messages.h"
#include "ordinary_user.h"
#include "records/deletion_log.h"
#include "records/record_store.h"
#include "records/store_messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A row as addRows makes it with the due date x, as its store file line.
QByteArray line(const char* number) {
    return number + gbk(u"---1---柱---2025年12月8日9时0分---28---x");
}

QByteArray lines(const QList<const char*>& numbers) {
    QByteArray text;
    for (const char* number : numbers)
        text += line(number) + "\r\n";
    return text;
}

const QByteArray kDeletedAt9 = gbk(u"2026年1月5日9时 删除\r\n");

class Restoring : public DeskTest {
protected:
    QString logFile() const { return deletionLogPath(path()); }

    QByteArray readLog() const {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void writeLog(const QByteArray& text) const {
        QFile file(logFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The register holds the rows, in the list and in the file.
    void startWith(const QList<const char*>& numbers) {
        for (const char* number : numbers)
            addRows({{number, "x"}});
        ASSERT_TRUE(saveRegister(path(), table));
    }
};

TEST_F(Restoring, BringsBackTheChosenRowsAtTheEndSavesLogsThemAndReloads) {
    startWith({"A", "B", "C", "D"});
    tick(1);
    tick(3);
    deleteTicked(desk);
    informer.shown.clear();
    const QByteArray logged = readLog();
    const DeletionLogContent log = parseDeletionLog(logged);

    tick(0);
    clock.now = {2026, 1, 5, 11, 0, 0};
    restoreDeletedRows(desk, log, {{0, 1}, {0, 0}});
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A", "C", "B", "D"}));
    EXPECT_FALSE(table.isChecked(0)) << "the list is shown again from the file";
    EXPECT_EQ(readFile(), lines({"A", "C", "B", "D"}));
    EXPECT_EQ(readLog(), logged + "\r\n" + gbk(u"2026年1月5日11时 恢复\r\n") + lines({"B", "D"}));
    EXPECT_TRUE(informer.shown.isEmpty());
}

// 1, 2 and 3 in the register, 4 and 5 brought back: the next 录入 is number 6, not a second 4.
TEST_F(Restoring, TheNumberFieldProposesTheRowCountPlusOne) {
    startWith({"1", "2", "3"});
    fields.texts[Column::Number] = "4";
    const QByteArray logged = gbk(u"2026年1月4日9时 删除\r\n") + lines({"4", "5"});
    writeLog(logged);
    restoreDeletedRows(desk, parseDeletionLog(logged), {{0, 0}, {0, 1}});
    ASSERT_EQ(numbers(), (QList<QByteArray>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(fields.texts[Column::Number], "6");

    fields.texts[Column::Groups] = "1";
    fields.texts[Column::Location] = gbk(u"柱");
    fields.texts[Column::MoldingDate] = gbk(u"2026年1月5日");
    fields.texts[Column::Age] = "28";
    enterRecord(desk);
    EXPECT_EQ(table.cellText(5, Column::Number), "6");
}

// 4 deleted, another 4 entered, the old 4 brought back: the lines differ, so it may come back,
// and the user hears which numbers the register now holds twice, to correct them in the list.
TEST_F(Restoring, ANumberTakenComesBackAndIsToldAsDoubled) {
    startWith({"1"});
    addRows({{"4", "y"}});
    ASSERT_TRUE(saveRegister(path(), table));
    const QByteArray logged = gbk(u"2026年1月4日9时 删除\r\n") + lines({"4", "5", "7", "4"}) +
                              "\r\n" + gbk(u"2026年1月4日9时5分 删除\r\n") +
                              gbk(u"7---2---柱---2025年12月8日9时0分---28---x\r\n");
    writeLog(logged);
    const DeletionLogContent log = parseDeletionLog(logged);
    EXPECT_EQ(RestoreAllowance(log, table).spare(log.entries[0].rows[0]), 2);

    restoreDeletedRows(desk, log, {{0, 0}, {0, 1}, {0, 2}, {1, 0}});
    EXPECT_EQ(numbers(), (QList<QByteArray>{"1", "4", "4", "5", "7", "7"}));
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, doubledNumbersMessage({"4", "7"}));
    EXPECT_TRUE(informer.shown[0].text.contains(u"4、7"));
}

// The row that a failed save took out of the list again may come back once the file takes it:
// the register is what the file holds, not rows that only the list held for a moment.
TEST_F(Restoring, AFailedSaveTakesTheRowsOutOfTheListAndTheyComeBackLater) {
    startWith({"A"});
    fields.texts[Column::Number] = "2";
    const QByteArray logged = kDeletedAt9 + lines({"B"});
    writeLog(logged);
    const DeletionLogContent log = parseDeletionLog(logged);
    // A directory where a save writes its new version, which it cannot remove.
    ASSERT_TRUE(QDir().mkpath(unfinishedSavePath(path()) + "/kept"));

    restoreDeletedRows(desk, log, {{0, 0}});
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A"}));
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, restoreNotSavedMessage(path()));
    EXPECT_EQ(fields.texts[Column::Number], "2");
    EXPECT_EQ(readFile(), lines({"A"}));
    EXPECT_EQ(readLog(), logged);
    EXPECT_EQ(RestoreAllowance(log, table).spare(log.entries[0].rows[0]), 1)
        << "the dialog offers it again";

    ASSERT_TRUE(QDir(unfinishedSavePath(path())).removeRecursively());
    informer.shown.clear();
    restoreDeletedRows(desk, log, {{0, 0}});
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A", "B"}));
    EXPECT_EQ(readFile(), lines({"A", "B"}));
    EXPECT_EQ(fields.texts[Column::Number], "3");
    EXPECT_TRUE(informer.shown.isEmpty());
}

// The store keeps a zero byte in its cell, and so does the log: the row comes back byte for
// byte, into the file and under the 恢复 heading.
TEST_F(Restoring, AZeroByteRowComesBackByteForByte) {
    const QByteArray zeroRow("7---1\0---x---y---28---z", 24);
    const QByteArray logged = kDeletedAt9 + zeroRow + "\r\n";
    writeLog(logged);
    restoreDeletedRows(desk, parseDeletionLog(logged), {{0, 0}});
    EXPECT_EQ(readFile(), zeroRow + "\r\n");
    EXPECT_EQ(table.cellText(0, Column::Groups), QByteArray("1\0", 2));
    EXPECT_TRUE(readLog().endsWith(gbk(u" 恢复\r\n") + zeroRow + "\r\n"));
}

struct Scene {
    const char* name;
    QList<const char*> registerRows;
    QByteArray log;
    std::vector<LoggedRow> chosen;
    QList<const char*> rowsAfter;
    // The numbers told as held more than once after the first restore.
    QList<QByteArray> doubled = {};
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

const QByteArray kDeleted = gbk(u"2026年1月5日9时 删除\r\n");
const QByteArray kRestored = gbk(u"2026年1月5日9时5分 恢复\r\n");

class NeverDoubled : public Restoring, public testing::WithParamInterface<Scene> {};

// Rows have no identity but their line: a line comes back at most as often as one deletion
// took it away at once, counting the copies that the register already holds. Choosing the
// same rows again changes nothing more.
TEST_P(NeverDoubled, ALineComesBackNoMoreOftenThanOneDeletionTookIt) {
    const Scene& scene = GetParam();
    startWith(scene.registerRows);
    writeLog(scene.log);
    const DeletionLogContent log = parseDeletionLog(scene.log);
    QList<QByteArray> expected;
    for (const char* number : scene.rowsAfter)
        expected.append(number);

    restoreDeletedRows(desk, log, scene.chosen);
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(readFile(), lines(scene.rowsAfter));
    const bool restored = scene.rowsAfter.size() > scene.registerRows.size();
    EXPECT_EQ(readLog().count(gbk(u" 恢复")), scene.log.count(gbk(u" 恢复")) + int(restored));
    QStringList told;
    for (const ShownMessage& message : informer.shown)
        told.append(message.text);
    EXPECT_EQ(told, scene.doubled.isEmpty() ? QStringList()
                                            : QStringList{doubledNumbersMessage(scene.doubled)});
    informer.shown.clear();

    const QByteArray logAfterOnce = readLog();
    restoreDeletedRows(desk, log, scene.chosen);
    EXPECT_EQ(numbers(), expected) << "restored again";
    EXPECT_EQ(readFile(), lines(scene.rowsAfter)) << "restored again";
    EXPECT_EQ(readLog(), logAfterOnce) << "nothing restored, nothing logged";
    EXPECT_TRUE(informer.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NeverDoubled,
    testing::Values(
        Scene{"a_deleted_row", {"A"}, kDeleted + lines({"B"}), {{0, 0}}, {"A", "B"}},
        Scene{"a_row_typed_in_again", {"A", "B"}, kDeleted + lines({"B"}), {{0, 0}}, {"A", "B"}},
        Scene{"two_identical_rows_deleted_together",
              {"A"},
              kDeleted + lines({"B", "C", "B"}),
              {{0, 0}, {0, 2}},
              {"A", "B", "B"},
              {"B"}},
        Scene{"one_of_two_identical_rows_deleted", {"B"}, kDeleted + lines({"B"}), {{0, 0}}, {"B"}},
        Scene{"deleted_restored_and_deleted_again",
              {"A"},
              kDeleted + lines({"B"}) + "\r\n" + kRestored + lines({"B"}) + "\r\n" + kDeleted +
                  lines({"B"}),
              {{0, 0}, {2, 0}},
              {"A", "B"}},
        Scene{"the_same_row_chosen_twice", {}, kDeleted + lines({"B"}), {{0, 0}, {0, 0}}, {"B"}},
        Scene{"rows_under_a_restore_heading",
              {},
              kDeleted + lines({"B"}) + "\r\n" + kRestored + lines({"C"}),
              {{1, 0}},
              {}},
        Scene{
            "places_outside_the_log", {}, kDeleted + lines({"B"}), {{0, 1}, {1, 0}, {-1, 0}}, {}}),
    [](const testing::TestParamInfo<Scene>& info) { return info.param.name; });

struct Refusal {
    const char* name;
    // Makes the store or the log unwritable for the user "nobody".
    std::function<bool(const QString& store, const QString& log)> block;
    std::function<QString(const QString& store, const QString& log)> told;
    // The rows in the list, and in the file, afterwards.
    QList<const char*> listAfter;
    QList<const char*> fileAfter;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class TellsAFailedWrite : public Restoring, public testing::WithParamInterface<Refusal> {};

// A save that fails takes the rows out of the list again, so that the list shows what the
// file holds, says so, and logs nothing; a log that cannot be written is told after the save.
TEST_P(TellsAFailedWrite, AsTheOtherOperationsDo) {
    const Refusal& refusal = GetParam();
    startWith({"A"});
    const QByteArray logged = kDeleted + lines({"B"});
    writeLog(logged);
    const DeletionLogContent log = parseDeletionLog(logged);
    ASSERT_TRUE(
        setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
        setAccessForAll(path(), QFile::ReadOwner | QFile::WriteOwner) &&
        setAccessForAll(logFile(), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(refusal.block(path(), logFile()));
    const QStringList told = {refusal.told(path(), logFile())};
    QList<QByteArray> listAfter;
    for (const char* number : refusal.listAfter)
        listAfter.append(number);
    const int result = runAsOrdinaryUser([&] {
        restoreDeletedRows(desk, log, {{0, 0}});
        QStringList shown;
        for (const ShownMessage& message : informer.shown)
            shown.append(message.text);
        return shown != told ? 1 : numbers() != listAfter ? 2 : 0;
    });
    setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 0) << "1: other messages, 2: other rows in the list";
    EXPECT_EQ(readFile(), lines(refusal.fileAfter));
    EXPECT_EQ(readLog(), logged) << "nothing is logged";
}

INSTANTIATE_TEST_SUITE_P(
    Files, TellsAFailedWrite,
    testing::Values(
        Refusal{"read_only_store",
                [](const QString& store, const QString&) {
                    return setAccessForAll(store, QFile::ReadOwner) &&
                           setAccessForAll(QFileInfo(store).absolutePath(),
                                           QFile::ReadOwner | QFile::ExeOwner);
                },
                [](const QString& store, const QString&) { return restoreNotSavedMessage(store); },
                {"A"},
                {"A"}},
        Refusal{"read_only_log",
                [](const QString&, const QString& log) {
                    return setAccessForAll(log, QFile::ReadOwner);
                },
                [](const QString&, const QString& log) { return restoreNotLoggedMessage(log); },
                {"A", "B"},
                {"A", "B"}}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

} // namespace
