#include "operations/record_entry.h"
#include "records/record_store.h"

#include "desk_fixture.h"

#include <QChar>

namespace {

class BadInput : public DeskTest {
protected:
    // The store file loaded afresh into the table.
    void reload() {
        table.clearRows();
        EXPECT_TRUE(loadRegister(path(), table));
    }
};

TEST_F(BadInput, InvalidGbkBytesLoadAsTheyAreAndSaveBackUnchanged) {
    const QByteArray file("1---\x80\x41---\xFF\xFF---d---e---f\r\n");
    writeFile(file);
    reload();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cellText(0, Column::Groups), "\x80\x41");
    EXPECT_EQ(table.cellText(0, Column::Location), "\xFF\xFF");
    // Shown with a replacement character where the bytes make no character.
    EXPECT_TRUE(fromGbk(table.cellText(0, Column::Location)).contains(QChar::ReplacementCharacter));
    ASSERT_TRUE(saveRegister(path(), table));
    EXPECT_EQ(readFile(), file);
}

TEST_F(BadInput, LoneLeadByteTakesTheNextByteAlongEvenADash) {
    writeFile("a---\xA1---c---d---e---f\r\n");
    reload();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cellText(0, Column::Groups), "\xA1---c");
    EXPECT_EQ(table.cellText(0, Column::Age), "f");
    EXPECT_EQ(table.cellText(0, Column::DueDate), "");
}

// As the byte itself it would take the "\r" of the line end that a save writes after it, and
// the next entry would join its row: it stays in the last cell as the mark of a character
// GBK lacks, shown as the same replacement character.
TEST_F(BadInput, LeadByteAtTheEndOfTheFileStaysInTheLastCell) {
    writeFile("a---b---c---d---e---\xD6");
    reload();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cellText(0, Column::DueDate), "\xFF\xFF");
    EXPECT_EQ(fromGbk(table.cellText(0, Column::DueDate)), QString(QChar::ReplacementCharacter));
    fields.texts = {{Column::Number, "2"},      {Column::Groups, "1"}, {Column::Location, "x"},
                    {Column::MoldingDate, "y"}, {Column::Age, "7"},    {Column::DueDate, "z"}};
    enterRecord(desk);
    reload();
    EXPECT_EQ(numbers(), (QList<QByteArray>{"a", "2"}));
}

TEST_F(BadInput, TenMegabyteSingleLineIsOneRow) {
    const QByteArray huge(10 << 20, '7');
    writeFile("a---b---c---d---e---" + huge);
    reload();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cellText(0, Column::Age), "e");
    EXPECT_EQ(table.cellText(0, Column::DueDate), huge);

    // A line feed inside a file with "\r\n" line ends belongs to its cell.
    writeFile(huge + "\n" + huge + "\r\n");
    reload();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cellText(0, Column::Number).size(), 2 * huge.size() + 1);
}

struct FieldCase {
    const char* name;
    QString text;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class EnteredText : public BadInput, public testing::WithParamInterface<FieldCase> {};

// What a user can type or paste and the store can carry is kept whole: entered, saved,
// loaded again and shown, it is the same text.
TEST_P(EnteredText, ComesBackWholeFromTheStore) {
    const QByteArray text = toGbk(GetParam().text);
    fields.texts = {{Column::Number, "1"},       {Column::Groups, "1"},
                    {Column::Location, text},    {Column::MoldingDate, text},
                    {Column::Age, gbk(u"２８")}, {Column::DueDate, text}};
    enterRecord(desk);
    ASSERT_TRUE(informer.shown.isEmpty());
    reload();
    ASSERT_EQ(table.rowCount(), 1);
    for (const Column column : {Column::Location, Column::MoldingDate, Column::DueDate})
        EXPECT_EQ(fromGbk(table.cellText(0, column)), GetParam().text)
            << "column " << columnIndex(column);
    EXPECT_EQ(fromGbk(table.cellText(0, Column::Age)), u"２８");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnteredText,
    testing::Values(FieldCase{"beyond_ascii", QStringLiteral("①ｘ·\uE76C")},
                    FieldCase{"symbol_before_a_dash", QStringLiteral("①-ｘ")},
                    FieldCase{"thousands_of_characters", QString(5000, QChar(u'柱'))},
                    FieldCase{"tens_of_thousands_of_digits", QString(20000, QChar(u'7'))},
                    FieldCase{"two_dashes", QStringLiteral("3--5")},
                    FieldCase{"full_width_dashes", QStringLiteral("－－－")}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

} // namespace
