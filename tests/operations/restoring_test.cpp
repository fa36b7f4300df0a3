#include "operations/restoring.h"

#include "desk_fixture.h"
#include "operations/deleting.h"
#include "ordinary_user.h"
#include "records/deletion_log.h"
#include "records/record_store.h"
#include "records/store_messages.h"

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

struct Scene {
    const char* name;
    QList<const char*> registerRows;
    QByteArray log;
    std::vector<LoggedRow> chosen;
    QList<const char*> rowsAfter;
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
              {"A", "B", "B"}},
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

// A save that fails keeps the rows in the list, as 录入 keeps its row, says so in 录入's
// words, and logs nothing; a log that cannot be written is told after the save.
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
                [](const QString& store, const QString&) { return saveFailedMessage(store); },
                {"A", "B"},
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
