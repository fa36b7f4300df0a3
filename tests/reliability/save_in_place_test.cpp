#include "operations/deleting.h"
#include "operations/record_entry.h"
#include "records/deletion_log.h"
#include "records/record_store.h"
#include "records/store_messages.h"

#include "desk_fixture.h"
#include "file_size_limit.h"
#include "ordinary_user.h"

namespace {

// The file may grow to this size, less than the register: a save in place fails part-way.
constexpr qint64 kSizeLimit = 100;

struct CutShortCase {
    const char* name;
    bool byDeletion;
};

void PrintTo(const CutShortCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveInPlace : public DeskTest, public testing::WithParamInterface<CutShortCase> {};

// A folder that takes no new file and a writable lq.vx: the save writes the file in place, and
// a write that fails part-way leaves it cut short. The user is told so; the list still holds
// every row (after a deletion, every row that is left, not the file read again), and the next
// save writes them all.
TEST_P(SaveInPlace, CutShortPartWayIsToldAndTheNextSaveWritesEveryRow) {
    addRows({{"A", "x"}, {"B", "x"}, {"C", "x"}, {"D", "x"}, {"E", "x"}, {"F", "x"}});
    ASSERT_TRUE(saveRegister(path(), table));
    ASSERT_GT(readFile().size(), kSizeLimit);
    // The deletion log is there already and may be written; it stays below the limit.
    {
        QFile log(deletionLogPath(path()));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(setAccessForAll(deletionLogPath(path()), QFile::ReadOwner | QFile::WriteOwner) &&
                setAccessForAll(path(), QFile::ReadOwner | QFile::WriteOwner) &&
                setAccessForAll(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool byDeletion = GetParam().byDeletion;
    const int result = runAsOrdinaryUser([&] {
        return runWithFileSizeLimit(kSizeLimit, [&] {
            if (byDeletion) {
                tick(1);
                deleteTicked(desk);
            } else {
                fields.texts = {{Column::Number, "G"},   {Column::Groups, "1"},
                                {Column::Location, "x"}, {Column::MoldingDate, "y"},
                                {Column::Age, "7"},      {Column::DueDate, "z"}};
                enterRecord(desk);
            }
            const QList<QByteArray> expected =
                byDeletion ? QList<QByteArray>{"A", "C", "D", "E", "F"}
                           : QList<QByteArray>{"A", "B", "C", "D", "E", "F", "G"};
            const QString told =
                byDeletion ? deletionCutShortMessage(path()) : saveCutShortMessage(path());
            if (informer.shown.isEmpty() || informer.shown.last().text != told)
                return 1;
            if (QFileInfo(path()).size() != kSizeLimit)
                return 2;
            if (numbers() != expected)
                return 3;
            // The next save, with room again: nothing ticked, so 删除 saves every row as it is.
            if (!liftFileSizeLimit())
                return 4;
            informer.shown.clear();
            deleteTicked(desk);
            if (informer.shown.size() != 1 || numbers() != expected)
                return 5;
            RecordTable fromFile;
            return loadRegister(path(), fromFile) && specimenNumbers(fromFile) == expected ? 0 : 6;
        });
    });
    setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 0) << "1: not told that the file may be cut short, 2: the file was not cut "
                            "short, 3: the list lost rows, 4: the limit stayed, 5: the next save "
                            "was not clean, 6: the file lacks rows after it";
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveInPlace,
                         testing::Values(CutShortCase{"entry", false},
                                         CutShortCase{"deletion", true}),
                         [](const testing::TestParamInfo<CutShortCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
