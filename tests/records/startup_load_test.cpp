#include "records/startup_load.h"

#include "records/lab_calendar_file.h"
#include "records/record_store.h"
#include "records/store_messages.h"
#include "records/temperature_record.h"

#include "desk_fixture.h"
#include "files_log_capture.h"
#include "ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class StartupLoad : public DeskTest {
protected:
    QStringList filesBeside() const { return QDir(dir.path()).entryList(QDir::Files); }
};

TEST_F(StartupLoad, MissingFileGivesAnEmptyListNumberOneAndNoFile) {
    table.appendRow();
    startupLoad(desk);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(fields.texts[Column::Number], "1");
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(StartupLoad, NextNumberFollowsTheRowCountNotTheStoredNumbers) {
    writeFile("17---3---a---b---28---c\r\n"
              "9---1---a---b---7---c\r\n"
              "9---1---a---b---7---c\r\n"
              "40---2---a---b---7---c\r\n");
    // An old time, which a save with the same bytes would renew all the same.
    const QDateTime before(QDate(2001, 1, 1), QTime(0, 0));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(before, QFileDevice::FileModificationTime));
    file.close();
    startupLoad(desk);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.cellText(3, Column::Number), "40");
    EXPECT_FALSE(table.isChecked(0));
    EXPECT_EQ(fields.texts[Column::Number], "5");
    EXPECT_EQ(fields.texts.size(), 1) << "only the number field is written";
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_EQ(QFileInfo(path()).lastModified(), before);
}

TEST_F(StartupLoad, UnreadableFileIsReportedOnceNamingIt) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("lq.vx"));
    startupLoad(desk);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(fields.texts[Column::Number], "1");
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].title, u"提示"_s);
    EXPECT_TRUE(informer.shown[0].text.contains(path()));
    EXPECT_TRUE(informer.shown[0].text.startsWith(u"无法读取记录文件"_s));
}

TEST_F(StartupLoad, RemovesWhatASaveCutShortLeftAndNothingElse) {
    writeFile("a---b---c---d---e---f\r\n");
    for (const QString& name :
         {unfinishedSavePath(path()), unfinishedSavePath(labCalendarPath(path())),
          unfinishedSavePath(temperatureRecordPath(path())), dir.filePath("lq.vx.backup"),
          dir.filePath("lq.vx.AbCdEf"), dir.filePath(u"休息日.txt.AbCdEf"_s)}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("g---h---i---j---k---l\r\n");
    }
    startupLoad(desk);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"lq.vx", "lq.vx.AbCdEf", "lq.vx.backup", u"休息日.txt.AbCdEf"_s}));
}

// Five starts on one untouched file keep one copy of it; a copy never takes the place of
// another file, and a file changed since gets a copy of its own.
TEST_F(StartupLoad, KeepsOneCopyPerContentNeverOverAnotherFile) {
    // A short line: a save would write it with six cells.
    const QByteArray found = "a---b---c\r\n";
    writeFile(found);
    const QString taken = dir.filePath("lq.vx.20260105-103000.found");
    {
        QFile other(taken);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("another content") > 0);
    }
    const QString copy = dir.filePath("lq.vx.20260105-103000-2.found");
    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE(start);
        informer.shown.clear();
        clock.now.second = start * 7;
        startupLoad(desk);
        ASSERT_EQ(informer.shown.size(), 1);
        const QString& told = informer.shown[0].text;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(copy))) << told.toStdString();
        EXPECT_TRUE(told.contains(start == 0 ? u"已原样复制为"_s : u"此前已原样复制过"_s))
            << told.toStdString();
        EXPECT_EQ(desk.original, RegisterDesk::Original::Kept);
    }
    EXPECT_EQ(filesBeside(), (QStringList{"lq.vx", "lq.vx.20260105-103000-2.found",
                                          "lq.vx.20260105-103000.found"}));
    QFile other(taken);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "another content");
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), found);

    writeFile(found + "\r\n");
    clock.now = {2026, 1, 5, 10, 31, 0};
    startupLoad(desk);
    EXPECT_EQ(filesBeside().size(), 4);
    QFile second(dir.filePath("lq.vx.20260105-103100.found"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), found + "\r\n");
}

struct QuietFailure {
    const char* name;
    QByteArray store;
    // A save cut short left its file, which the start cannot remove.
    bool leftover;
    // The folder's access for the user "nobody".
    QFileDevice::Permissions folderAccess;
    // The file that the start goes on past, named in the log and still there.
    const char* file;
    // The start tells, as it does where nothing fails, that the store file was copied there.
    bool toldOfTheCopy;
};

void PrintTo(const QuietFailure& c, std::ostream* out) {
    *out << c.name;
}

class GoesOnPast : public StartupLoad, public testing::WithParamInterface<QuietFailure> {};

// What the start goes on past without a word is logged once, naming the file.
TEST_P(GoesOnPast, TellingNothingMoreAndLoggingIt) {
    const QuietFailure& c = GetParam();
    writeFile(c.store);
    if (c.leftover) {
        QFile unfinished(unfinishedSavePath(path()));
        ASSERT_TRUE(unfinished.open(QIODevice::WriteOnly) && unfinished.write("g---h") == 5);
    }
    const QString file = dir.filePath(QString::fromLatin1(c.file));
    ForeignText shortLine;
    shortLine.shortLines = true;
    const QStringList told =
        c.toldOfTheCopy
            ? QStringList{foreignStoreMessage(path(), shortLine, {FoundCopy::Written, file})}
            : QStringList{};
    const int result = runWithStoreAccess(c.folderAccess, QFile::ReadOwner, [&] {
        const FilesLogCapture log;
        startupLoad(desk);
        if (table.rowCount() != 1)
            return 1;
        QStringList shown;
        for (const ShownMessage& message : informer.shown)
            shown.append(message.text);
        if (shown != told)
            return 2;
        return log.loggedOnce(file) ? 0 : 3;
    });
    EXPECT_EQ(result, 0) << "1: rows missing, 2: other messages, 3: not logged once naming it";
    EXPECT_TRUE(QFileInfo::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, GoesOnPast,
    testing::Values(QuietFailure{"leftover_in_a_read_only_folder", "1---1---a---b---28---c\r\n",
                                 true, QFile::ReadOwner | QFile::ExeOwner, "lq.vx.saving", false},
                    // Without read access the folder cannot be opened to flush the copy's name.
                    QuietFailure{"copy_in_a_folder_that_cannot_be_flushed", "a---b---c\r\n", false,
                                 QFile::WriteOwner | QFile::ExeOwner, "lq.vx.20260105-103000.found",
                                 true}),
    [](const testing::TestParamInfo<QuietFailure>& info) { return info.param.name; });

} // namespace
