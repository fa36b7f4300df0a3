#include "operations/deleting.h"
#include "records/deletion_log.h"
#include "records/record_store.h"
#include "records/startup_load.h"

#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Microseconds = std::chrono::microseconds;

constexpr int kKills = 200;

// The kill moments of one crash test: within a span measured on the machine at hand, at
// fractions of it drawn from a seed that is printed, so that a failing run can be replayed:
// QUORVEL_CRASH_SEED=<seed> draws the same fractions again.
class KillMoments {
public:
    KillMoments(Microseconds round, Microseconds span) : span_(span) {
        const char* given = std::getenv("QUORVEL_CRASH_SEED");
        const unsigned seed =
            given ? unsigned(std::strtoul(given, nullptr, 10)) : unsigned(std::random_device{}());
        random_.seed(seed);
        std::printf("[ crash    ] seed %u (QUORVEL_CRASH_SEED=%u replays it); one round takes "
                    "%lld us; kills fall within 0 to %lld us\n",
                    seed, seed, static_cast<long long>(round.count()),
                    static_cast<long long>(span.count()));
        std::fflush(stdout);
    }

    Microseconds next() {
        return std::chrono::duration_cast<Microseconds>(
            span_ * std::uniform_real_distribution<double>(0, 1)(random_));
    }

private:
    Microseconds span_;
    std::mt19937 random_;
};

pid_t forkTo(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

// How long a child process takes from its fork to the end of one round of work, the median
// of a few: on a slow disk or under the sanitizers it is many times what it is on a fast
// one, and kills timed in fixed units would all fall before or all after it.
Microseconds measureRound(const std::function<void(int attempt)>& round) {
    std::vector<Microseconds> times;
    for (int attempt = 0; attempt < 7; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = forkTo([&] { round(attempt); });
        if (child < 0 || waitpid(child, nullptr, 0) != child)
            return Microseconds(-1);
        times.push_back(
            std::chrono::duration_cast<Microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return std::max(times[times.size() / 2], Microseconds(1));
}

// Starts a child doing work until it is killed, kills it after the delay, and waits for it.
bool killWhileWorking(Microseconds delay, const std::function<void()>& work) {
    const pid_t child = forkTo([&] {
        for (;;)
            work();
    });
    if (child < 0)
        return false;
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    return waitpid(child, nullptr, 0) == child;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files that a save or a deletion left beside the store file and the log. A save cut short
// may leave its unfinished version under the name the start removes, and nothing else.
QStringList strays(const QString& storeFile, int& unfinishedLeft) {
    const QFileInfo store(storeFile);
    QStringList found = store.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.removeAll(store.fileName());
    found.removeAll(QFileInfo(deletionLogPath(storeFile)).fileName());
    unfinishedLeft += found.removeAll(QFileInfo(unfinishedSavePath(storeFile)).fileName());
    return found;
}

// What the next start leaves beside the store file and the log.
QStringList straysAfterStart(const QString& storeFile) {
    RecordTable table;
    FakeFields fields;
    FakeInformer informer;
    const FixedClock clock({2026, 1, 5, 10, 30, 0});
    RegisterDesk desk{table, fields, informer, clock, storeFile};
    startupLoad(desk);
    int unfinishedLeft = 0;
    QStringList found = strays(storeFile, unfinishedLeft);
    if (unfinishedLeft > 0)
        found.append(unfinishedSavePath(storeFile));
    return found;
}

// Version v of the register: between 100 and 5,000 rows, every cell naming the version,
// so that a file mixing two versions or cut short shows at once.
void fillVersion(RecordTable& table, int version) {
    const QByteArray tag = "v" + QByteArray::number(version);
    const int rows = 100 * (1 + version % 50);
    std::vector<SpecimenRecord> records;
    for (int row = 0; row < rows; ++row) {
        const QByteArray cell = tag + "r" + QByteArray::number(row);
        records.push_back({cell, cell, cell, cell, cell, cell});
    }
    table.clearRows();
    table.appendRows(std::move(records));
}

QByteArray versionBytes(const QString& scratchFile, int version) {
    RecordTable table;
    fillVersion(table, version);
    if (!saveRegister(scratchFile, table))
        return "<cannot save>";
    return fileBytes(scratchFile);
}

// The version the store file holds, judged by its first cell; -1 if there is none.
int versionIn(const QByteArray& bytes) {
    if (!bytes.startsWith('v'))
        return -1;
    bool ok = false;
    const int version = bytes.mid(1, bytes.indexOf('r') - 1).toInt(&ok);
    return ok ? version : -1;
}

void saveVersion(const QString& storeFile, int version) {
    RecordTable table;
    fillVersion(table, version);
    saveRegister(storeFile, table);
}

TEST(CrashSafety, KilledWhileSavingTheFileIsAlwaysOneWholeVersion) {
    QTemporaryDir dir;
    QTemporaryDir scratch;
    const QString storeFile = dir.filePath("lq.vx");
    const QString scratchFile = scratch.filePath("lq.vx");
    saveVersion(storeFile, 0);
    ASSERT_EQ(versionIn(fileBytes(storeFile)), 0);

    // A round: a fresh process saves one version, of a size that varies as in the run.
    const Microseconds round =
        measureRound([&](int attempt) { saveVersion(scratchFile, 1 + 7 * attempt); });
    ASSERT_GT(round.count(), 0);
    // Up to two rounds: many kills fall before the first save is done, the others at any
    // point of a later one.
    KillMoments moments(round, 2 * round);

    int version = 0;
    int newVersionsSeen = 0;
    int unfinishedLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int next = version;
        ASSERT_TRUE(killWhileWorking(moments.next(), [&] { saveVersion(storeFile, ++next); }));

        const QByteArray bytes = fileBytes(storeFile);
        const int found = versionIn(bytes);
        ASSERT_GE(found, version) << "after kill " << kill << ": " << bytes.left(40).data();
        ASSERT_EQ(bytes, versionBytes(scratchFile, found))
            << "after kill " << kill << ": version " << found << " not whole, " << bytes.size()
            << " bytes";
        newVersionsSeen += found > version;
        version = found;
        ASSERT_EQ(strays(storeFile, unfinishedLeft), QStringList()) << "after kill " << kill;
    }
    std::printf("[ crash    ] %d of %d kills fell after a whole save; %d left an unfinished "
                "save\n",
                newVersionsSeen, kKills, unfinishedLeft);
    EXPECT_EQ(straysAfterStart(storeFile), QStringList());
    // The kills must have fallen both after whole saves and before the next one was
    // done, or they proved nothing about the moments in between.
    EXPECT_GT(newVersionsSeen, kKills / 10);
    EXPECT_LT(newVersionsSeen, kKills);
}

// A register for the deletion crash test: every row unique, every fourth one due on the
// clock's day, so that 删除 and 删除到期 both find rows to remove.
class DeletingRegister {
public:
    explicit DeletingRegister(QString storeFile) : storeFile_(std::move(storeFile)) {}

    static QSet<QByteArray> linesOf(const QByteArray& text) {
        QSet<QByteArray> lines;
        for (const QByteArray& line : text.split('\n')) {
            if (line.size() > 1)
                lines.insert(line.chopped(1));
        }
        return lines;
    }

    // Adds rows until the store holds at least the given number.
    bool fillTo(int rows) {
        RecordTable table;
        if (!loadRegister(storeFile_, table))
            return false;
        while (table.rowCount() < rows) {
            const QByteArray number = "n" + QByteArray::number(nextNumber_);
            const QByteArray due = nextNumber_ % 4 == 0 ? toGbk(u"1月5日") : toGbk(u"2月1日");
            ++nextNumber_;
            table.appendRows(std::vector<SpecimenRecord>{
                {number, "1", toGbk(u"柱"), toGbk(u"2025年12月8日9时0分"), "28", due}});
            unlogged_.insert(table.row(table.rowCount() - 1).line());
        }
        return bool(saveRegister(storeFile_, table));
    }

    // One 删除 of every third row, or one 删除到期, as the window would run them.
    static void deleteOnce(const QString& storeFile, int round) {
        RecordTable table;
        FakeFields fields;
        FakeInformer informer;
        const FixedClock clock({2026, 1, 5, 10, 30, 0});
        RegisterDesk desk{table, fields, informer, clock, storeFile};
        loadRegister(storeFile, table);
        if (round % 2 == 0) {
            deleteDue(desk);
            return;
        }
        for (int row = round % 3; row < table.rowCount(); row += 3)
            table.setData(table.index(row, 0), Qt::Checked, Qt::CheckStateRole);
        deleteTicked(desk);
    }

    // Reads what the log gained since the last look, and names the first row that is
    // neither in the store file nor in the log, if there is one.
    QByteArray firstLostRow() {
        const QByteArray log = fileBytes(deletionLogPath(storeFile_));
        // A kill may cut the last line short; it is looked at once it is ended.
        const qsizetype end = log.lastIndexOf("\r\n") + 2;
        const QSet<QByteArray> newlyLogged = linesOf(log.mid(logRead_, end - logRead_));
        logRead_ = std::max(logRead_, end);
        for (const QByteArray& line : newlyLogged)
            logged_ += unlogged_.remove(line);

        const QSet<QByteArray> stored = linesOf(fileBytes(storeFile_));
        // The kill fell after the log was written and before the store was rewritten.
        inBoth_ += stored.intersects(newlyLogged);
        for (const QByteArray& line : std::as_const(unlogged_)) {
            if (!stored.contains(line))
                return line;
        }
        return {};
    }

    int logged() const { return logged_; }
    int inBoth() const { return inBoth_; }

private:
    QString storeFile_;
    int nextNumber_ = 0;
    // Every row ever written to the store and not yet found in the log.
    QSet<QByteArray> unlogged_;
    qsizetype logRead_ = 0;
    int logged_ = 0;
    int inBoth_ = 0;
};

TEST(CrashSafety, KilledWhileDeletingEveryRowIsInTheStoreOrTheLog) {
    QTemporaryDir dir;
    QTemporaryDir scratch;
    const QString storeFile = dir.filePath("lq.vx");
    const QString scratchFile = scratch.filePath("lq.vx");
    DeletingRegister reg(storeFile);
    ASSERT_TRUE(reg.fillTo(1000));

    // A round: a fresh process deletes once from a register of the run's size.
    const Microseconds round = measureRound([&](int attempt) {
        QFile::remove(scratchFile);
        QFile::copy(storeFile, scratchFile);
        DeletingRegister::deleteOnce(scratchFile, attempt);
    });
    ASSERT_GT(round.count(), 0);
    // Up to one round: a deletion reaches the log well before its round is over.
    KillMoments moments(round, round);

    int deletionsSeen = 0;
    int deletionRound = 0;
    int unfinishedLeft = 0;
    // Kills fall between the log and the store's rewrite only now and then, as often as the
    // machine's load lets that stretch last; past kKills they go on, up to five times as
    // many, until enough have.
    const int enoughBetween = kKills / 20 + 1;
    int kill = 0;
    for (; kill < kKills || (reg.inBoth() < enoughBetween && kill < 5 * kKills); ++kill) {
        const int loggedBefore = reg.logged();
        ASSERT_TRUE(killWhileWorking(
            moments.next(), [&] { DeletingRegister::deleteOnce(storeFile, deletionRound++); }));
        const QByteArray lost = reg.firstLostRow();
        ASSERT_TRUE(lost.isEmpty()) << "after kill " << kill << " the row " << lost.data()
                                    << " is neither in the store file nor in the log";
        deletionsSeen += reg.logged() > loggedBefore;
        ASSERT_EQ(strays(storeFile, unfinishedLeft), QStringList()) << "after kill " << kill;
        // The next child deletes as the one before would have gone on.
        deletionRound += 1;
        ASSERT_TRUE(reg.fillTo(300 + kill % 700));
    }
    std::printf("[ crash    ] %d of %d kills fell after a deletion had reached the log, %d of them "
                "before the store was rewritten; %d rows logged\n",
                deletionsSeen, kill, reg.inBoth(), reg.logged());
    EXPECT_EQ(straysAfterStart(storeFile), QStringList());
    // Kills must have fallen after deletions had reached the log, and among them between
    // the log and the store's rewrite, where a row could be lost, or they proved nothing.
    EXPECT_GT(deletionsSeen, kKills / 10);
    EXPECT_GE(reg.inBoth(), enoughBetween);
}

} // namespace
