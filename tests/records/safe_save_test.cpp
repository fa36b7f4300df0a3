#include "records/lab_calendar_file.h"
#include "records/record_store.h"
#include "records/safe_save.h"
#include "records/temperature_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <tuple>

namespace {

// Each file the program writes whole beside the store file, saved as the program saves it.
struct SavedFile {
    const char* name;
    QString (*path)(const QString& storeFile);
    SaveOutcome (*save)(const QString& path);
};

const SavedFile kSavedFiles[] = {
    {"register", [](const QString& storeFile) { return storeFile; },
     [](const QString& path) {
         RecordTable table;
         table.appendRow();
         return saveRegister(path, table);
     }},
    {"lab_calendar", labCalendarPath,
     [](const QString& path) {
         return saveLabCalendar(path, LabCalendarReading{}, LabCalendar());
     }},
    {"temperature_record", temperatureRecordPath,
     [](const QString& path) {
         return saveTemperatureFile(path, TemperatureRecord::fromFileText("2026-12-1 5\r\n"));
     }},
};

// What someone left where the save would write.
enum class InTheWay { FolderInThePlace, PipeInThePlace, FolderWhereTheNewVersionGoes };

struct InTheWayCase {
    const char* name;
    InTheWay what;
    SaveOutcome::Obstacle obstacle;
};

const InTheWayCase kInTheWay[] = {
    {"folder_in_its_place", InTheWay::FolderInThePlace, SaveOutcome::StoreNotAFile},
    {"pipe_in_its_place", InTheWay::PipeInThePlace, SaveOutcome::StoreNotAFile},
    {"folder_where_the_new_version_goes", InTheWay::FolderWhereTheNewVersionGoes,
     SaveOutcome::UnfinishedSaveInTheWay},
};

class SafeSave : public testing::TestWithParam<std::tuple<SavedFile, InTheWayCase>> {
protected:
    QTemporaryDir dir;
};

// Every file saved through the one safe save refuses what is no file of its own to write over,
// names it as the register's save does, and leaves it as it was.
TEST_P(SafeSave, NeverWritesOverWhatIsInTheWay) {
    const auto& [file, inTheWay] = GetParam();
    const QString path = file.path(dir.filePath("lq.vx"));
    const QByteArray before = "kept\r\n";
    switch (inTheWay.what) {
    case InTheWay::FolderInThePlace:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    case InTheWay::PipeInThePlace:
#ifdef Q_OS_UNIX
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
#else
        GTEST_SKIP() << "no named pipe in a folder here";
#endif
    case InTheWay::FolderWhereTheNewVersionGoes: {
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly) && former.write(before) == before.size());
        ASSERT_TRUE(QDir().mkdir(unfinishedSavePath(path)));
        break;
    }
    }
    const SaveOutcome outcome = file.save(path);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.obstacle, inTheWay.obstacle);
    const QFileInfo after(path);
    switch (inTheWay.what) {
    case InTheWay::FolderInThePlace:
        EXPECT_TRUE(after.isDir());
        break;
    case InTheWay::PipeInThePlace:
        EXPECT_TRUE(after.exists() && !after.isFile() && !after.isDir()) << "still the pipe";
        break;
    case InTheWay::FolderWhereTheNewVersionGoes: {
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::ReadOnly));
        EXPECT_EQ(former.readAll(), before);
        EXPECT_TRUE(QFileInfo(unfinishedSavePath(path)).isDir()) << "never removed";
        break;
    }
    }
    EXPECT_FALSE(QFileInfo(unfinishedSavePath(path)).isFile()) << "nothing left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SafeSave, testing::Combine(testing::ValuesIn(kSavedFiles), testing::ValuesIn(kInTheWay)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
