#include "operations/register_export.h"

#include "desk_fixture.h"
#include "operations/register_csv.h"
#include "ordinary_user.h"
#include "records/program_files.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class ExportRegister : public DeskTest {
protected:
    DueStateModel states{table, clock};

    QString exportPath() const { return dir.filePath(u"导出.csv"_s); }
    QString workbookPath() const { return dir.filePath(u"导出.xlsx"_s); }

    QByteArray readExport(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QByteArray readExport() const { return readExport(exportPath()); }

    static QString failureMessage(const QString& file) {
        return u"无法写入导出文件：\r\n"_s + QDir::toNativeSeparators(file) +
               u"\r\n登记表没有导出，这个文件保持原样。"_s;
    }

    // The folder's names, for seeing that a write left nothing else behind.
    QStringList folder() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST(CsvExportName, IsTheRegistersNameAndTodayInDigits) {
    EXPECT_EQ(csvExportName(QDate(2026, 3, 2)), u"试块登记表-20260302.csv"_s);
    EXPECT_EQ(csvExportName(QDate(2026, 12, 31)), u"试块登记表-20261231.csv"_s);
}

TEST(WorkbookExportName, IsTheRegistersNameAndTodayInDigits) {
    EXPECT_EQ(workbookExportName(QDate(2026, 3, 2)), u"试块登记表-20260302.xlsx"_s);
    EXPECT_EQ(workbookExportName(QDate(2026, 12, 31)), u"试块登记表-20261231.xlsx"_s);
}

TEST_F(ExportRegister, WritesTheRegisterOverAnOlderFileAndNothingElse) {
    addRows({{"1", gbk(u"1月5日")}, {"2", gbk(u"1月3日")}});
    for (const char* round : {"a new file", "over the file of the first round"}) {
        SCOPED_TRACE(round);
        const QByteArray expected = registerCsv(states, clock.now.date());
        ASSERT_TRUE(expected.contains(gbk(u"已逾期 2 天")));
        EXPECT_TRUE(exportRegisterAsCsv(desk, states, exportPath(), clock.now.date()));
        EXPECT_EQ(readExport(), expected);
        EXPECT_TRUE(informer.shown.isEmpty());
        EXPECT_EQ(folder(), QStringList{u"导出.csv"_s});
        table.setCell(0, Column::Location, gbk(u"梁"));
    }
}

TEST_F(ExportRegister, AFailedWriteIsToldNamingTheFileAndLeavesItAsItWas) {
    addRows({{"1", gbk(u"1月5日")}});
    const QString inMissingFolder = dir.filePath(u"无此文件夹/导出.csv"_s);
    const struct {
        const char* name;
        QString file;
        std::function<void()> prepare;
        QByteArray fileAfter;
    } cases[] = {
        {"a folder that does not exist", inMissingFolder, [] {}, "<missing>"},
        {"a folder of the file's name", exportPath(),
         [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(exportPath())); }, "<missing>"},
        {"a read-only folder with an older export", exportPath(),
         [this] {
             QFile older(exportPath());
             ASSERT_TRUE(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
             older.close();
             ASSERT_TRUE(setAccessForAll(exportPath(), QFile::ReadOwner | QFile::WriteOwner));
             ASSERT_TRUE(setAccessForAll(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
         },
         "older"},
    };
    for (const auto& [name, file, prepare, fileAfter] : cases) {
        SCOPED_TRACE(name);
        prepare();
        const QStringList before = folder();
        informer.shown.clear();
        const QString message = u"无法写入导出文件：\r\n"_s + QDir::toNativeSeparators(file) +
                                u"\r\n登记表没有导出，这个文件保持原样。"_s;
        const int result = runAsOrdinaryUser([&] {
            if (exportRegisterAsCsv(desk, states, file, clock.now.date()))
                return 1;
            if (informer.shown.size() != 1 || informer.shown[0].title != u"提示"_s)
                return 2;
            return informer.shown[0].text == message ? 0 : 3;
        });
        EXPECT_EQ(result, 0);
        setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile after(file);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : "<missing>", fileAfter);
        EXPECT_EQ(folder(), before) << "nothing left beside it";
        QDir(file).removeRecursively();
        QFile::remove(file);
    }
}

// The register and the files beside it are the lab's data: an export chosen over one of them is
// refused before anything is written, whatever a save dialog asked.
TEST_F(ExportRegister, RefusesTheProgramsOwnFilesNamingThemAndWritesNothing) {
    addRows({{"1", gbk(u"1月5日")}});
    const QByteArray register_ = "1---1---A---B---28---C\r\n";
    writeFile(register_);
    const QString names[] = {u"lq.vx"_s, u"已删除的试块记录.txt"_s,
                             u"lq.vx.20260105-103000.found"_s, u"lq.vx.lock"_s, u"sub/../lq.vx"_s};
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"sub"_s));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = dir.filePath(name);
        // The log and the copy hold bytes of their own; the lock is not there.
        if (name.endsWith(u".txt"_s) || name.endsWith(u".found"_s)) {
            QFile side(file);
            ASSERT_TRUE(side.open(QIODevice::WriteOnly) && side.write("kept") == 4);
        }
        const QStringList before = folder();
        QFile side(file);
        const QByteArray bytesBefore =
            side.open(QIODevice::ReadOnly) ? side.readAll() : "<missing>";
        side.close();
        informer.shown.clear();
        EXPECT_FALSE(exportRegisterAsCsv(desk, states, file, clock.now.date()));
        ASSERT_EQ(informer.shown.size(), 1);
        EXPECT_EQ(informer.shown[0].text, programFileRefusal(file));
        EXPECT_TRUE(informer.shown[0].text.contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(folder(), before);
        EXPECT_EQ(readFile(), register_);
        QFile after(file);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : "<missing>", bytesBefore);
    }
}

// What the workbook holds is read back in RegisterWorkbook.*; here, that it is written where
// the user said, and nothing else is.
TEST_F(ExportRegister, WritesTheWorkbookOverAnOlderFileAndNothingElse) {
    addRows({{"1", gbk(u"1月5日")}, {"2", gbk(u"1月3日")}});
    QByteArray first;
    for (const char* round : {"a new file", "over the file of the first round"}) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(exportRegisterAsWorkbook(desk, states, workbookPath(), clock.now.date()));
        const QByteArray written = readExport(workbookPath());
        EXPECT_TRUE(written.startsWith("PK\x03\x04")) << "a zip file";
        EXPECT_NE(written, first);
        first = written;
        EXPECT_TRUE(informer.shown.isEmpty());
        EXPECT_EQ(folder(), QStringList{u"导出.xlsx"_s});
        table.setCell(0, Column::Location, gbk(u"梁"));
    }
}

TEST_F(ExportRegister, AWorkbookThatCannotBeWrittenIsToldNamingTheFileAndLeavesItAsItWas) {
    addRows({{"1", gbk(u"1月5日")}});
    const std::optional<QByteArray> formerTemp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    const struct {
        const char* name;
        std::function<void()> prepare;
        QByteArray fileAfter;
    } cases[] = {
        // Refused to root as well: a folder stands where the file goes.
        {"a folder of the file's name",
         [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(workbookPath())); }, "<missing>"},
        {"a read-only folder with an older export",
         [this] {
             QFile older(workbookPath());
             ASSERT_TRUE(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
             older.close();
             ASSERT_TRUE(setAccessForAll(workbookPath(), QFile::ReadOwner | QFile::WriteOwner));
             ASSERT_TRUE(setAccessForAll(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
         },
         "older"},
        // Where the workbook is put together before it is saved.
        {"no temporary folder",
         [this] { qputenv("TMPDIR", dir.filePath(u"无此文件夹"_s).toLocal8Bit()); }, "<missing>"},
    };
    for (const auto& [name, prepare, fileAfter] : cases) {
        SCOPED_TRACE(name);
        prepare();
        const QStringList before = folder();
        informer.shown.clear();
        const int result = runAsOrdinaryUser([&] {
            if (exportRegisterAsWorkbook(desk, states, workbookPath(), clock.now.date()))
                return 1;
            if (informer.shown.size() != 1 || informer.shown[0].title != u"提示"_s)
                return 2;
            return informer.shown[0].text == failureMessage(workbookPath()) ? 0 : 3;
        });
        EXPECT_EQ(result, 0);
        if (formerTemp)
            qputenv("TMPDIR", *formerTemp);
        else
            qunsetenv("TMPDIR");
        setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(readExport(workbookPath()), fileAfter);
        EXPECT_EQ(folder(), before) << "nothing left beside it";
        QDir(workbookPath()).removeRecursively();
        QFile::remove(workbookPath());
    }
}

} // namespace
