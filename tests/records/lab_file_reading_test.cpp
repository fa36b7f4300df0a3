#include "records/deletion_log.h"
#include "records/deletion_log_reader.h"
#include "records/lab_calendar_file.h"
#include "records/temperature_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A file the program reads at start, by where it lies beside the register, and whether a
// reading of it was refused as unreadable.
struct ReadFile {
    const char* name;
    std::function<QString(const QString& storeFile)> path;
    std::function<bool(const QString& path)> refused;
};

const ReadFile kReadFiles[] = {
    {"LabCalendar", labCalendarPath,
     [](const QString& path) {
         return readLabCalendar(path).access == LabCalendarReading::Access::Unreadable;
     }},
    {"Temperatures", temperatureRecordPath,
     [](const QString& path) {
         TemperatureRecord record;
         return !readTemperatureFile(path, record);
     }},
    {"DeletionLog", deletionLogPath,
     [](const QString& path) {
         return readDeletionLog(path).access == DeletionLogReading::Access::Unreadable;
     }},
};

enum class InThePlace { Folder, Pipe, EndlessDevice };
const char* const kPlaceNames[] = {"Folder", "Pipe", "EndlessDevice"};

class LabFileReading : public testing::TestWithParam<std::tuple<ReadFile, InThePlace>> {};

// A pipe would keep the start waiting for a writer, and a device such as /dev/zero would never
// end: each is told as unreadable at once, as a folder is.
TEST_P(LabFileReading, RefusesWhatIsNoFileWithoutWaiting) {
    const auto& [file, inThePlace] = GetParam();
    const QTemporaryDir dir;
    const QString path = file.path(dir.filePath("lq.vx"));
    switch (inThePlace) {
    case InThePlace::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    case InThePlace::Pipe:
#ifdef Q_OS_UNIX
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
#else
        GTEST_SKIP() << "no named pipe in a folder here";
#endif
    case InThePlace::EndlessDevice:
#ifdef Q_OS_UNIX
        ASSERT_TRUE(QFile::link("/dev/zero", path));
        break;
#else
        GTEST_SKIP() << "no device to link to here";
#endif
    }
    EXPECT_TRUE(file.refused(path));
}

INSTANTIATE_TEST_SUITE_P(Files, LabFileReading,
                         testing::Combine(testing::ValuesIn(kReadFiles),
                                          testing::Values(InThePlace::Folder, InThePlace::Pipe,
                                                          InThePlace::EndlessDevice)),
                         [](const testing::TestParamInfo<LabFileReading::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    kPlaceNames[static_cast<int>(std::get<1>(info.param))];
                         });

} // namespace
