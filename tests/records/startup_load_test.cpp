#include "records/startup_load.h"

#include "records/record_store.h"

#include "desk_fixture.h"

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
         {unfinishedSavePath(path()), dir.filePath("lq.vx.backup"), dir.filePath("lq.vx.AbCdEf")}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("g---h---i---j---k---l\r\n");
    }
    startupLoad(desk);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"lq.vx", "lq.vx.AbCdEf", "lq.vx.backup"}));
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
        EXPECT_FALSE(desk.uncopiedOriginal);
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

} // namespace
