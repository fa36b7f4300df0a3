#include "operations/deleting.h"

#include "records/deletion_log.h"

#include "desk_fixture.h"
#include "operations/record_entry.h"
#include "ordinary_user.h"
#include "records/store_messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace Qt::StringLiterals;

class Deleting : public DeskTest {
protected:
    // Checks, at the moment the message is shown, that the file is not yet written.
    void expectMessageBeforeSave() {
        informer.onShow = [this] { fileWhenShown = readFile(); };
    }

    QByteArray readLog() const {
        QFile file(deletionLogPath(path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QByteArray fileWhenShown;
};

TEST_F(Deleting, TickedRowsGoEvenWhenAdjacentAndTheRestReloadUnticked) {
    addRows({{"A", "x"}, {"B", "x"}, {"C", "x"}, {"D", "x"}, {"E", "x"}, {"F", "x"}});
    tick(2);
    tick(3);
    tick(4);
    writeFile("before\r\n");
    expectMessageBeforeSave();
    deleteTicked(desk);
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, u"已经删除选中！"_s);
    EXPECT_EQ(informer.shown[0].title, u"提示"_s);
    EXPECT_EQ(fileWhenShown, "before\r\n");
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A", "B", "F"}));
    for (int row = 0; row < table.rowCount(); ++row)
        EXPECT_FALSE(table.isChecked(row));
    EXPECT_EQ(readFile().count("\r\n"), 3);
    EXPECT_TRUE(readFile().startsWith("A---"));
}

TEST_F(Deleting, EveryRowTickedLeavesAnEmptyFile) {
    addRows({{"A", "x"}, {"B", "x"}});
    tick(0);
    tick(1);
    deleteTicked(desk);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(readFile(), "");
}

TEST_F(Deleting, NothingTickedStillTellsAndRewritesTheSameRows) {
    addRows({{"A", gbk(u"1月5日")}});
    deleteTicked(desk);
    EXPECT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A"}));
    EXPECT_TRUE(readFile().startsWith("A---1---"));
}

TEST_F(Deleting, EmptyTableShowsEachMessageAndWritesAnEmptyFile) {
    deleteTicked(desk);
    EXPECT_EQ(readFile(), "");
    deleteDue(desk);
    ASSERT_EQ(informer.shown.size(), 2);
    EXPECT_EQ(informer.shown[0].text, u"已经删除选中！"_s);
    EXPECT_EQ(informer.shown[1].text, u"删除完毕。"_s);
    EXPECT_EQ(readFile(), "");
}

TEST_F(Deleting, DueRowsGoTicksAreIgnoredAndOtherYearsStay) {
    addRows({{"1", gbk(u"1月5日")},
             {"2", gbk(u"2026年1月5日")},
             {"3", gbk(u"11月5日")},
             {"4", gbk(u"2025年1月5日")},
             {"5", gbk(u"1月15日")},
             {"6", gbk(u"1月5日上午")}});
    tick(2);
    expectMessageBeforeSave();
    deleteDue(desk);
    ASSERT_EQ(informer.shown.size(), 1);
    EXPECT_EQ(informer.shown[0].text, u"删除完毕。"_s);
    EXPECT_EQ(fileWhenShown, "<missing>");
    EXPECT_EQ(numbers(), (QList<QByteArray>{"3", "4", "5"}));
    EXPECT_FALSE(table.isChecked(0)) << "the ticked survivor comes back unticked";
}

TEST_F(Deleting, TickedRowsGoWhateverTheirDueDates) {
    addRows({{"1", gbk(u"1月5日")}, {"2", gbk(u"3月1日")}});
    tick(1);
    deleteTicked(desk);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"1"}));
}

TEST_F(Deleting, NumberFieldIsNotRecomputed) {
    for (int n = 1; n <= 10; ++n)
        addRows({{"n", n <= 3 ? gbk(u"1月5日") : gbk(u"2月1日")}});
    fields.texts[Column::Number] = "11";
    deleteDue(desk);
    EXPECT_EQ(table.rowCount(), 7);
    EXPECT_EQ(fields.texts[Column::Number], "11");
    fields.texts[Column::Groups] = "1";
    fields.texts[Column::Location] = "x";
    fields.texts[Column::MoldingDate] = "y";
    fields.texts[Column::Age] = "7";
    enterRecord(desk);
    EXPECT_EQ(table.cellText(7, Column::Number), "11");
    EXPECT_EQ(fields.texts[Column::Number], "9");
}

TEST_F(Deleting, AFailedSaveSaysThatTheFileStillHoldsTheRowsAndWhatTheListShows) {
    const struct {
        const char* name;
        QFileDevice::Permissions fileAccess;
        QStringList messages;
        QList<QByteArray> rowsAfter;
    } cases[] = {
        {"the file read again",
         QFile::ReadOwner,
         {u"已经删除选中！"_s, deletionNotSavedMessage(path(), true),
          deletionLogFailedMessage(deletionLogPath(path()))},
         {"A", "B"}},
        {"the file unreadable too",
         {},
         {u"已经删除选中！"_s, deletionNotSavedMessage(path(), false),
          unreadableStoreMessage(path()), deletionLogFailedMessage(deletionLogPath(path()))},
         {}},
    };
    for (const auto& [name, fileAccess, messages, rowsAfter] : cases) {
        SCOPED_TRACE(name);
        table.clearRows();
        informer.shown.clear();
        addRows({{"A", "x"}, {"B", "x"}});
        writeFile("A---1---x---y---7---x\r\nB---1---x---y---7---x\r\n");
        const int result = runWithStoreAccess(QFile::ReadOwner | QFile::ExeOwner, fileAccess, [&] {
            tick(0);
            deleteTicked(desk);
            QStringList shown;
            for (const ShownMessage& message : informer.shown)
                shown.append(message.text);
            return shown != messages ? 1 : numbers() != rowsAfter ? 2 : 0;
        });
        EXPECT_EQ(result, 0) << "1: other messages, 2: other rows in the list";
        EXPECT_EQ(readFile(), "A---1---x---y---7---x\r\nB---1---x---y---7---x\r\n");
    }
}

// Rows as addRows makes them, as their store file lines.
QByteArray storeLine(const char* number, QStringView due) {
    return number + gbk(u"---1---柱---2025年12月8日9时0分---28---") + gbk(due) + "\r\n";
}

TEST_F(Deleting, RemovedRowsGoToTheLogByteForByteEachUnderItsHeading) {
    addRows({{"A", gbk(u"1月5日")}, {"B", "x"}, {"C", gbk(u"1月5日")}, {"D", "x"}});
    tick(1);
    tick(3);
    deleteTicked(desk);
    const QString log = deletionLogPath(path());
    EXPECT_EQ(QFileInfo(log).fileName(), u"已删除的试块记录.txt");
    QByteArray expected =
        gbk(u"2026年1月5日10时30分 删除\r\n") + storeLine("B", u"x") + storeLine("D", u"x");
    EXPECT_EQ(readLog(), expected);

    clock.now = {2026, 1, 5, 17, 0, 9};
    deleteDue(desk);
    expected += "\r\n" + gbk(u"2026年1月5日17时0分9秒 删除到期\r\n") + storeLine("A", u"1月5日") +
                storeLine("C", u"1月5日");
    EXPECT_EQ(readLog(), expected);
    EXPECT_EQ(readFile(), "");
    EXPECT_EQ(informer.shown.size(), 2) << "a written log adds no message";
}

TEST_F(Deleting, NothingRemovedWritesNoLog) {
    addRows({{"A", "x"}});
    deleteTicked(desk);
    deleteDue(desk);
    EXPECT_FALSE(QFileInfo::exists(deletionLogPath(path())));
}

TEST_F(Deleting, InPlaceEditIsLoggedAsTheTableHoldsIt) {
    addRows({{"A", "x"}});
    ASSERT_TRUE(table.setData(table.index(0, 0), QByteArray("A7"), RecordTable::GbkRole));
    tick(0);
    deleteTicked(desk);
    EXPECT_TRUE(readLog().endsWith(storeLine("A7", u"x")));
}

struct LogBlock {
    const char* name;
    // Puts something in the log's place that the user "nobody" cannot write.
    std::function<bool(const QString& logFile)> block;
};

void PrintTo(const LogBlock& c, std::ostream* out) {
    *out << c.name;
}

class UnwritableLog : public Deleting, public testing::WithParamInterface<LogBlock> {};

// The deletion goes on as if there were no log; the user is told last, naming the log.
TEST_P(UnwritableLog, DoesNotStopTheDeletionAndIsTold) {
    const QString log = deletionLogPath(path());
    ASSERT_TRUE(GetParam().block(log));
    addRows({{"A", "x"}, {"B", "x"}});
    writeFile("");
    // Others may write the directory and the store, so that only the log stands in the way.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadOther | QFile::WriteOther));
    const int result = runAsOrdinaryUser([&] {
        tick(0);
        deleteTicked(desk);
        if (informer.shown.size() != 2 || informer.shown[0].text != u"已经删除选中！"_s)
            return 1;
        const QString& told = informer.shown[1].text;
        if (!told.startsWith(u"无法写入删除记录文件"_s) ||
            !told.contains(QDir::toNativeSeparators(log)))
            return 2;
        return numbers() == QList<QByteArray>{"B"} ? 0 : 3;
    });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(), storeLine("B", u"x"));
}

INSTANTIATE_TEST_SUITE_P(
    Logs, UnwritableLog,
    testing::Values(LogBlock{"read_only_file",
                             [](const QString& log) {
                                 QFile file(log);
                                 return file.open(QIODevice::WriteOnly) && file.write("old\r\n") &&
                                        file.setPermissions(QFile::ReadOwner | QFile::ReadOther);
                             }},
                    LogBlock{"directory_in_its_place",
                             [](const QString& log) { return QDir().mkdir(log); }}),
    [](const testing::TestParamInfo<LogBlock>& info) { return info.param.name; });

TEST(DeleteRowsWhere, RemovesEveryMatchKeepingTheOrder) {
    RecordTable table;
    for (const char* number : {"a", "b", "c", "d", "e", "f", "g"}) {
        table.appendRow();
        table.setCell(table.rowCount() - 1, Column::Number, number);
    }
    const QList<QByteArray> removed =
        deleteRowsWhere(table, [](int row) { return row != 1 && row != 4; });
    EXPECT_EQ(removed.size(), 5);
    EXPECT_EQ(removed[1], "c---------------");
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cellText(0, Column::Number), "b");
    EXPECT_EQ(table.cellText(1, Column::Number), "e");
}

} // namespace
