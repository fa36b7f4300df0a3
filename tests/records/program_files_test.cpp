#include "records/program_files.h"

#include "store_dir_fixture.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
constexpr bool kNamesIgnoreCase = true;
#else
constexpr bool kNamesIgnoreCase = false;
#endif

struct FileCase {
    const char* name;
    // Relative to the folder of the store file "lq.vx".
    const char16_t* path;
    bool programs;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

// A register with its log and a copy found at start beside it, a folder inside and one
// beside; on POSIX systems, links into it.
class ProgramFile : public StoreDirTest, public testing::WithParamInterface<FileCase> {
protected:
    void SetUp() override {
        writeFile("1---1---A---B---28---C\r\n");
        for (const QString& name : {u"已删除的试块记录.txt"_s, u"lq.vx.20260105-103000.found"_s}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"inside"_s));
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"inside/other/lq.vx"_s));
#ifndef Q_OS_WIN
        ASSERT_TRUE(QFile::link(path(), dir.filePath(u"link.csv"_s)));
        // Its target, the lock, does not exist while no program runs.
        ASSERT_TRUE(QFile::link(dir.filePath(u"lq.vx.lock"_s), dir.filePath(u"lock.csv"_s)));
        ASSERT_TRUE(QFile::link(dir.filePath(u"link.csv"_s), dir.filePath(u"link2.csv"_s)));
        ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(u"inside/folder"_s)));
        ASSERT_TRUE(QFile::link(dir.filePath(u"export.csv"_s), dir.filePath(u"new.csv"_s)));
#endif
    }
};

TEST_P(ProgramFile, IsToldWhereverThePathLeads) {
    EXPECT_EQ(isProgramFile(dir.filePath(QString::fromUtf16(GetParam().path)), path()),
              GetParam().programs);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgramFile,
    testing::Values(FileCase{"register", u"lq.vx", true},
                    FileCase{"lock_not_there", u"lq.vx.lock", true},
                    FileCase{"save_under_way", u"lq.vx.saving", true},
                    FileCase{"deletion_log", u"已删除的试块记录.txt", true},
                    FileCase{"found_copy", u"lq.vx.20260105-103000.found", true},
                    FileCase{"another_found_copy", u"lq.vx.20260106-090000-2.found", true},
                    FileCase{"list_picture", u"1.bmp", true},
                    FileCase{"lab_calendar", u"休息日.txt", true},
                    FileCase{"lab_calendar_save_under_way", u"休息日.txt.saving", true},
                    FileCase{"temperature_record", u"日平均温度.txt", true},
                    FileCase{"temperature_record_save_under_way", u"日平均温度.txt.saving", true},
                    FileCase{"lab_calendar_name_and_more", u"休息日.txt.csv", false},
                    FileCase{"temperature_name_in_another_folder", u"inside/日平均温度.txt", false},
                    FileCase{"through_dot_dot", u"inside/../lq.vx", true},
                    FileCase{"through_dot", u"./已删除的试块记录.txt", true},
                    FileCase{"export", u"试块登记表-20260302.csv", false},
                    FileCase{"register_name_and_more", u"lq.vx.csv", false},
                    FileCase{"found_then_more", u"lq.vx.1.found.csv", false},
                    FileCase{"found_of_another_name", u"lq.found", false},
                    FileCase{"log_name_and_more", u"已删除的试块记录.txt.csv", false},
                    FileCase{"register_name_in_another_folder", u"inside/lq.vx", false},
                    FileCase{"log_name_in_another_folder", u"inside/已删除的试块记录.txt", false},
                    FileCase{"folder_of_the_registers_name", u"inside/other/lq.vx", false},
                    FileCase{"name_in_capitals", u"LQ.VX", kNamesIgnoreCase}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

#ifndef Q_OS_WIN
INSTANTIATE_TEST_SUITE_P(
    Links, ProgramFile,
    testing::Values(FileCase{"link_to_the_register", u"link.csv", true},
                    FileCase{"link_to_a_link_to_the_register", u"link2.csv", true},
                    FileCase{"link_to_the_lock_not_there", u"lock.csv", true},
                    FileCase{"register_through_a_linked_folder", u"inside/folder/lq.vx", true},
                    FileCase{"log_through_a_linked_folder_and_dot_dot",
                             u"inside/folder/inside/../已删除的试块记录.txt", true},
                    FileCase{"link_to_a_new_export", u"new.csv", false}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });
#endif

} // namespace
