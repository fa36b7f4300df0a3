#include "operations/record_entry.h"
#include "records/record_store.h"
#include "records/startup_load.h"
#include "records/store_messages.h"

#include "child_process.h"
#include "desk_fixture.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

using namespace Qt::StringLiterals;

// The step in a child process, as the user "nobody" where the tests run as root, that is ended
// after a minute and may take only half a gibibyte more memory: a start that waited on a pipe
// or read without end fails the test rather than hang it or exhaust the machine.
int runBounded(const std::function<int()>& step) {
    return runInChild(
        [] {
            alarm(60);
            unsigned long long pages = 0;
            std::FILE* statm = std::fopen("/proc/self/statm", "r");
            const bool measured = statm && std::fscanf(statm, "%llu", &pages) == 1;
            if (statm)
                std::fclose(statm);
            const rlim_t limit = pages * sysconf(_SC_PAGESIZE) + (rlim_t(1) << 29);
            const rlimit memory{limit, limit};
            if (!measured || setrlimit(RLIMIT_AS, &memory) != 0)
                return false;
            constexpr uid_t kNobody = 65534;
            return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
        },
        step);
}

struct UnreadableCase {
    const char* name;
    // Puts the shape in the store file's place.
    std::function<bool(const QString& store)> make;
    // A regular file, which a save replaces after a yes; anything else is never written.
    bool regular;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableRegister : public DeskTest, public testing::WithParamInterface<UnreadableCase> {
protected:
    void enter() {
        fields.texts = {{Column::Number, "1"},      {Column::Groups, "1"}, {Column::Location, "x"},
                        {Column::MoldingDate, "y"}, {Column::Age, "7"},    {Column::DueDate, "z"}};
        enterRecord(desk);
    }
};

bool writeRegister(const QString& store, qint64 size) {
    QFile file(store);
    return file.open(QIODevice::WriteOnly) && file.write("1---1---x---y---7---z\r\n") > 0 &&
           file.resize(size);
}

// The same thing in the store file's place, as it was: its kind, and the inode it is.
bool sameThing(const struct stat& before, const QString& store) {
    struct stat now {};
    return ::lstat(QFile::encodeName(store).constData(), &now) == 0 &&
           now.st_mode == before.st_mode && now.st_ino == before.st_ino &&
           now.st_size == before.st_size;
}

// What cannot be read is told at start as an unreadable register is, whatever it is, and the
// start neither waits nor reads without end. A regular file is replaced only after the user's
// yes to the question before the first save; anything else is never written, and the save says
// why.
TEST_P(UnreadableRegister, IsToldAtStartAndNeverReplacedWithoutAYes) {
    const UnreadableCase& c = GetParam();
    ASSERT_TRUE(
        setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(c.make(path()));
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &before), 0);
    const int result = runBounded([&] {
        startupLoad(desk);
        if (table.rowCount() != 0 || fields.texts[Column::Number] != "1")
            return 1;
        if (informer.shown.size() != 1 || informer.shown[0].text != unreadableStoreMessage(path()))
            return 2;
        informer.shown.clear();
        informer.answers = {false, true};
        enter();
        if (table.rowCount() != 1)
            return 3;
        if (!c.regular) {
            return informer.asked.isEmpty() && informer.shown.size() == 1 &&
                           informer.shown[0].text ==
                               saveFailedMessage(path(), SaveOutcome::StoreNotAFile)
                       ? 0
                       : 4;
        }
        if (informer.asked.size() != 1 || informer.asked[0].text != replaceUnreadQuestion(path()) ||
            !informer.shown.isEmpty() || !sameThing(before, path()))
            return 5;
        enter();
        return informer.asked.size() == 2 && informer.shown.isEmpty() ? 0 : 6;
    });
    EXPECT_EQ(result, 0) << "-1: it waited or ran out of memory, 1: rows, 2: not told as "
                            "unreadable, 3: the entry is not in the list, 4: asked, or not told "
                            "why the save failed, 5: not asked, or written before the yes, "
                            "6: not saved after the yes";
    if (c.regular) {
        ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(readFile(), "1---1---x---y---7---z\r\n1---1---x---y---7---z\r\n");
    } else {
        EXPECT_TRUE(sameThing(before, path()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Registers, UnreadableRegister,
    testing::Values(
        UnreadableCase{"no_read_permission",
                       [](const QString& store) {
                           return writeRegister(store, 23) &&
                                  setAccessForAll(store, QFile::WriteOwner);
                       },
                       true},
        // Sparse: it takes no room on the disk.
        UnreadableCase{"larger_than_a_gibibyte",
                       [](const QString& store) {
                           return writeRegister(store, kLargestRegister + 1) &&
                                  setAccessForAll(store, QFile::ReadOwner | QFile::WriteOwner);
                       },
                       true},
        UnreadableCase{"directory",
                       [](const QString& store) {
                           return QDir().mkdir(store) &&
                                  setAccessForAll(store, QFile::ReadOwner | QFile::ExeOwner);
                       },
                       false},
        UnreadableCase{"pipe",
                       [](const QString& store) {
                           return ::mkfifo(QFile::encodeName(store).constData(), 0666) == 0;
                       },
                       false},
        UnreadableCase{"link_to_a_device",
                       [](const QString& store) { return QFile::link("/dev/zero", store); },
                       false}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

} // namespace
