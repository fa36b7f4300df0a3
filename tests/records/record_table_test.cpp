#include "records/record_table.h"

#include "records/gbk_text.h"
#include "table_rows.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Every table here is watched by Qt's model tester, which ends the test run at the first
// change that a view would be told about wrongly, and by a sorted proxy that knows the rows
// only from the table's signals: a change the table does not announce leaves the proxy
// behind.
class RecordTableTest : public testing::Test {
protected:
    RecordTableTest() {
        mirror.setSourceModel(&table);
        mirror.setDynamicSortFilter(true);
        mirror.sort(columnIndex(Column::Number));
    }

    // A row for each of the given specimen numbers.
    void fill(std::initializer_list<const char*> numbers) {
        for (const char* number : numbers) {
            table.appendRow();
            table.setCell(table.rowCount() - 1, Column::Number, number);
        }
    }

    QList<QByteArray> numbers() const { return specimenNumbers(table); }

    void tick(int row) { tickRow(table, row); }

    // The proxy holds the table's numbers, in sorted order.
    void expectMirrored() const {
        QList<QByteArray> expected = numbers();
        std::sort(expected.begin(), expected.end(),
                  [](const QByteArray& a, const QByteArray& b) { return fromGbk(a) < fromGbk(b); });
        QList<QByteArray> mirrored;
        for (int row = 0; row < mirror.rowCount(); ++row)
            mirrored.append(mirror.index(row, 0).data(RecordTable::GbkRole).toByteArray());
        EXPECT_EQ(mirrored, expected);
    }

    RecordTable table;
    QAbstractItemModelTester tester{&table, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSortFilterProxyModel mirror;
};

TEST_F(RecordTableTest, NewRowIsEmptyAndUnticked) {
    EXPECT_EQ(table.appendRow(), 0);
    EXPECT_EQ(table.rowCount(), 1);
    for (const Column column : kColumns)
        EXPECT_EQ(table.cellText(0, column), QByteArray());
    EXPECT_FALSE(table.isChecked(0));
    EXPECT_EQ(table.appendRow(), 1);
}

TEST_F(RecordTableTest, OutOfRangeRowsGiveFixedAnswersAndChangeNothing) {
    EXPECT_EQ(table.cellText(0, Column::Number), QByteArray());
    EXPECT_FALSE(table.isChecked(0));
    fill({"A", "B"});
    tick(1);
    for (int row : {-1, 2, 1000}) {
        table.setCell(row, Column::Number, "X");
        table.deleteRow(row);
        EXPECT_EQ(table.cellText(row, Column::Number), QByteArray());
        EXPECT_FALSE(table.isChecked(row));
    }
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A", "B"}));
    EXPECT_TRUE(table.isChecked(1));
}

TEST_F(RecordTableTest, DeleteRowMovesLaterRowsUpWithTheirTicks) {
    fill({"A", "B", "C"});
    tick(2);
    table.deleteRow(1);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A", "C"}));
    EXPECT_FALSE(table.isChecked(0));
    EXPECT_TRUE(table.isChecked(1));
}

TEST_F(RecordTableTest, DeleteRowsRemovesExactlyTheMarkedOnes) {
    fill({"A", "B", "C", "D", "E"});
    tick(4);
    table.deleteRows({false, true, true, false, false});
    EXPECT_EQ(numbers(), (QList<QByteArray>{"A", "D", "E"}));
    EXPECT_TRUE(table.isChecked(2));
}

TEST_F(RecordTableTest, IdenticalRowsAreKeptApart) {
    fill({"17", "17"});
    table.deleteRow(0);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"17"}));
}

TEST_F(RecordTableTest, CellsAreKeptWholeAsBytes) {
    table.appendRow();
    const QByteArray longText(5000, 'x');
    const QByteArray highBytes("\xD6\xF9\x00\xFF", 4);
    table.setCell(0, Column::Location, longText);
    table.setCell(0, Column::DueDate, highBytes);
    EXPECT_EQ(table.cellText(0, Column::Location), longText);
    EXPECT_EQ(table.cellText(0, Column::DueDate), highBytes);
    EXPECT_EQ(table.cellText(0, Column::Age), QByteArray());
}

TEST_F(RecordTableTest, ClearRowsForgetsRowsAndTicks) {
    fill({"A"});
    tick(0);
    table.clearRows();
    EXPECT_EQ(table.rowCount(), 0);
    fill({"A"});
    EXPECT_FALSE(table.isChecked(0));
}

TEST_F(RecordTableTest, ViewsGetDecodedTextAndTheProgramGetsTheBytes) {
    table.appendRows({SpecimenRecord{"17", "3", "\xD6\xF9\xA2\xD9", toGbk(u"2026年3月2日")}});
    const QModelIndex location = table.index(0, columnIndex(Column::Location));
    EXPECT_EQ(location.data(Qt::DisplayRole).toString(), u"柱①"_s);
    EXPECT_EQ(location.data(Qt::EditRole).toString(), u"柱①"_s);
    EXPECT_EQ(location.data(RecordTable::GbkRole).toByteArray(), "\xD6\xF9\xA2\xD9");
    EXPECT_EQ(location.data(RecordTable::GbkRole).typeId(), QMetaType::QByteArray);
}

// A view is given at most the first two thousand characters of a cell, and the cell's length in
// its tooltip; the bytes stay whole. Single- and double-byte characters count alike.
TEST_F(RecordTableTest, AVeryLongCellIsShownByItsStartAndItsLengthInTheTooltip) {
    const QByteArray ascii2000(2000, 'x');
    const QByteArray chinese2000 = toGbk(QString(2000, u'柱'));
    const QByteArray huge = toGbk(QString(10 << 20, u'梁'));
    const struct {
        const char* name;
        QByteArray cell;
        QString shown;
        QString tip;
    } cases[] = {
        {"2,000 characters", ascii2000, QString(2000, u'x'), {}},
        {"2,000 Chinese characters", chinese2000, QString(2000, u'柱'), {}},
        {"one more", ascii2000 + "y", QString(2000, u'x') + u'…',
         u"这一格共 2001 个字符，列表只显示前 2000 个；登记表中保存着全部内容。"_s},
        {"20 MB", huge, QString(2000, u'梁') + u'…',
         u"这一格共 10485760 个字符，列表只显示前 2000 个；登记表中保存着全部内容。"_s},
        {"a zero byte past the start", ascii2000 + '\0', QString(2000, u'x') + u'…',
         u"这一格共 2001 个字符，列表只显示前 2000 个；登记表中保存着全部内容。"_s},
    };
    for (const auto& [name, cell, shown, tip] : cases) {
        SCOPED_TRACE(name);
        table.clearRows();
        table.appendRows({SpecimenRecord{"1", "1", cell, "x", "28", "y"}});
        const QModelIndex location = table.index(0, columnIndex(Column::Location));
        EXPECT_EQ(location.data(Qt::DisplayRole).toString(), shown);
        EXPECT_EQ(location.data(Qt::ToolTipRole).toString(), tip);
        EXPECT_EQ(location.data(RecordTable::GbkRole).toByteArray(), cell);
        EXPECT_TRUE(table.storeText().contains(cell));
    }
}

// A zero byte read from the store file stays in its cell, bytes and text alike, and views show
// it as a mark. An edit that gives the text back unchanged keeps it; typing one is refused.
TEST_F(RecordTableTest, AZeroByteShowsAsAMarkAndAnUnchangedEditKeepsIt) {
    const QByteArray number = QByteArray("1") + '\0' + "2";
    table.appendRows({SpecimenRecord{number, "3", QByteArray(1, '\0')}});
    const QModelIndex cell = table.index(0, columnIndex(Column::Number));
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), u"1\u24002"_s);
    EXPECT_EQ(table.index(0, columnIndex(Column::Location)).data(Qt::DisplayRole).toString(),
              u"\u2400"_s);
    EXPECT_EQ(cell.data(RecordTable::GbkRole).toByteArray(), number);
    const QString text = cell.data(Qt::EditRole).toString();
    EXPECT_EQ(text, u"1"_s + QChar(0) + u"2"_s);
    EXPECT_TRUE(table.setData(cell, text, Qt::EditRole));
    EXPECT_TRUE(table.setData(cell, number, RecordTable::GbkRole));
    EXPECT_EQ(table.cellText(0, Column::Number), number);
    EXPECT_FALSE(table.setData(cell, u"1"_s + QChar(0) + u"3"_s, Qt::EditRole));
    EXPECT_EQ(table.cellText(0, Column::Number), number);
}

TEST_F(RecordTableTest, OnlyTheNumberCellIsCheckableAndEditable) {
    fill({"17"});
    EXPECT_TRUE(table.flags(table.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(table.flags(table.index(0, 0)) & Qt::ItemIsEditable);
    for (int column = 1; column < kColumnCount; ++column) {
        EXPECT_FALSE(table.flags(table.index(0, column)) & Qt::ItemIsEditable);
        EXPECT_FALSE(table.setData(table.index(0, column), u"x"_s, Qt::EditRole));
        EXPECT_FALSE(table.setData(table.index(0, column), QByteArray("x"), RecordTable::GbkRole));
    }
    EXPECT_EQ(table.data(table.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    tick(0);
    EXPECT_EQ(table.data(table.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(table.data(table.index(0, 1), Qt::CheckStateRole).isValid());
}

TEST_F(RecordTableTest, AnEditedNumberIsStoredAsGbkFromTextOrFromBytes) {
    fill({"17"});
    // A view edits in text, kept in its GBK bytes.
    EXPECT_TRUE(table.setData(table.index(0, 0), u"17甲①"_s, Qt::EditRole));
    EXPECT_EQ(table.cellText(0, Column::Number), "17\xBC\xD7\xA2\xD9");
    EXPECT_TRUE(table.setData(table.index(0, 0), QByteArray("\xD6\xF9"), RecordTable::GbkRole));
    EXPECT_EQ(table.cellText(0, Column::Number), "\xD6\xF9");
    // Bytes under the text role, or text under the bytes role, are not guessed at.
    EXPECT_FALSE(table.setData(table.index(0, 0), QByteArray("1"), Qt::EditRole));
    EXPECT_FALSE(table.setData(table.index(0, 0), u"1"_s, RecordTable::GbkRole));
    EXPECT_EQ(table.cellText(0, Column::Number), "\xD6\xF9");
}

// Whatever would not come back from the store file as it was written.
const QString kUnstorableNumbers[] = {
    u"1---2"_s, u"1\r\n2"_s, u"1\n2"_s, u"17-"_s, u"1"_s + QChar(0) + u"2"_s, u"1ก"_s, u"1€"_s};

TEST_F(RecordTableTest, AnEditTheStoreCouldNotCarryIsRefusedAndChangesNothing) {
    fill({"17"});
    tick(0);
    for (const QString& number : kUnstorableNumbers) {
        EXPECT_FALSE(table.setData(table.index(0, 0), number, Qt::EditRole)) << qPrintable(number);
        EXPECT_FALSE(table.setData(table.index(0, 0), toGbk(number), RecordTable::GbkRole))
            << qPrintable(number);
        EXPECT_EQ(table.cellText(0, Column::Number), "17");
        EXPECT_TRUE(table.isChecked(0));
    }
}

TEST_F(RecordTableTest, ARecordTheStoreCouldNotCarryIsNotAppended) {
    fill({"1"});
    const SpecimenRecord fine{"2", "1", toGbk(u"柱"), "x", "28", "5-"};
    EXPECT_EQ(table.appendRecord(fine), StoreProblem::None);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"1", "2"}));
    SpecimenRecord badLocation = fine;
    badLocation[Column::Location] = "a---b";
    EXPECT_EQ(table.appendRecord(badLocation), StoreProblem::Separator);
    SpecimenRecord badAge = fine;
    badAge[Column::Age] = "28-";
    EXPECT_EQ(table.appendRecord(badAge), StoreProblem::TrailingDash);
    EXPECT_EQ(numbers(), (QList<QByteArray>{"1", "2"}));
    EXPECT_EQ(table.cellText(1, Column::DueDate), "5-");
}

TEST_F(RecordTableTest, EveryChangeReachesAModelThatFollowsItsSignals) {
    fill({"D", "B"});
    expectMirrored();
    table.appendRows({SpecimenRecord{"A"}, SpecimenRecord{"E"}});
    expectMirrored();
    ASSERT_TRUE(table.setData(table.index(3, 0), u"C"_s, Qt::EditRole));
    expectMirrored();
    table.setCell(0, Column::Number, "F");
    expectMirrored();
    table.deleteRow(1);
    expectMirrored();
    table.deleteRows({true, false, true});
    expectMirrored();
    EXPECT_EQ(table.appendRecord(SpecimenRecord{"G", "1", "x", "y", "7"}), StoreProblem::None);
    expectMirrored();
    table.clearRows();
    expectMirrored();
    EXPECT_EQ(mirror.rowCount(), 0);
}

TEST_F(RecordTableTest, HeaderCarriesTheColumnTitles) {
    EXPECT_EQ(table.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"试块编号");
    EXPECT_EQ(table.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), u"到期时间");
    EXPECT_EQ(table.columnCount(), kColumnCount);
}

} // namespace
