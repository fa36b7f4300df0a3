#include "records/startup_load.h"

#include "records/record_store.h"

#include "fakes.h"
#include "store_dir_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StartupLoad : public StoreDirTest {
protected:
    RecordTable table;
    FakeFields fields;
    FakeInformer informer;
};

TEST_F(StartupLoad, MissingFileGivesAnEmptyListNumberOneAndNoFile) {
    table.appendRow();
    startupLoad(table, fields, informer, path());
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
    startupLoad(table, fields, informer, path());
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
    startupLoad(table, fields, informer, path());
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(fields.texts[Column::Number], "1");
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].title, gbk(u"提示"));
    EXPECT_TRUE(informer.shown[0].text.contains(gbk(path())));
    EXPECT_TRUE(informer.shown[0].text.startsWith(gbk(u"无法读取记录文件")));
}

TEST_F(StartupLoad, RemovesWhatASaveCutShortLeftAndNothingElse) {
    writeFile("a---b---c---d---e---f\r\n");
    for (const QString& name :
         {unfinishedSavePath(path()), dir.filePath("lq.vx.backup"), dir.filePath("lq.vx.AbCdEf")}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("g---h---i---j---k---l\r\n");
    }
    startupLoad(table, fields, informer, path());
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_TRUE(informer.shown.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"lq.vx", "lq.vx.AbCdEf", "lq.vx.backup"}));
}

// Three rows as the program writes them, and what other programs make of them.
const QString kRegister = QStringLiteral("1---2---柱---2026年2月1日---28---3月1日\r\n"
                                         "2---3---梁---2026年2月2日---28---3月2日\r\n"
                                         "3---1---板---2026年2月3日---28---3月3日\r\n");

struct ForeignCase {
    const char* name;
    QByteArray file;
    QList<const char16_t*> told;
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignStore : public StartupLoad, public testing::WithParamInterface<ForeignCase> {};

// Every row is read, the user is told once what was found, and the next save writes the
// file back as the program writes it.
TEST_P(ForeignStore, IsToldOnceAndSavedBackInTheStoreForm) {
    writeFile(GetParam().file);
    startupLoad(table, fields, informer, path());
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cellText(2, Column::Location), gbk(u"板"));
    EXPECT_EQ(fields.texts[Column::Number], "4");
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].title, gbk(u"提示"));
    const QString told = fromGbk(informer.shown[0].text);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path()))) << told.toStdString();
    for (const char16_t* fragment : GetParam().told)
        EXPECT_TRUE(told.contains(QStringView(fragment))) << told.toStdString();
    EXPECT_EQ(readFile(), GetParam().file) << "the start writes nothing";

    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(readFile(), toGbk(kRegister));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignStore,
    testing::Values(
        ForeignCase{
            "bare_line_feeds", toGbk(kRegister).replace("\r\n", "\n"), {u"单个换行符", u"\\r\\n"}},
        ForeignCase{"utf8_with_mark", "\xEF\xBB\xBF" + kRegister.toUtf8(), {u"UTF-8", u"GBK"}},
        ForeignCase{"utf8_without_mark", kRegister.toUtf8(), {u"UTF-8", u"GBK"}},
        ForeignCase{"utf8_with_line_feeds",
                    kRegister.toUtf8().replace("\r\n", "\n"),
                    {u"单个换行符", u"UTF-8"}}),
    [](const testing::TestParamInfo<ForeignCase>& info) { return info.param.name; });

} // namespace
