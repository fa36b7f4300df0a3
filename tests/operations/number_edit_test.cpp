#include "operations/number_edit.h"

#include "desk_fixture.h"
#include "ordinary_user.h"
#include "records/store_messages.h"

namespace {

using namespace Qt::StringLiterals;

class EditSpecimenNumber : public DeskTest {
protected:
    // The store file as a save of the table writes it, with the given numbers.
    static QByteArray savedWith(const QByteArray& first, const QByteArray& second) {
        return first + gbk(u"---1---柱---2025年12月8日9时0分---28---a\r\n") + second +
               gbk(u"---1---柱---2025年12月8日9时0分---28---b\r\n");
    }
};

struct EditCase {
    const char* name;
    int row;
    QByteArray text;
    QList<QByteArray> numbers;
    // Whether the store file was rewritten; it holds "old" otherwise.
    bool saved;
    // Why the text was refused, with the message 录入 gives.
    StoreProblem refusal;
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfirmedEdit : public EditSpecimenNumber, public testing::WithParamInterface<EditCase> {};

TEST_P(ConfirmedEdit, IsSavedAtOnceWhenItChangesTheNumber) {
    const EditCase& c = GetParam();
    addRows({{"1", "a"}, {"2", "b"}});
    writeFile("old\r\n");
    editSpecimenNumber(desk, c.row, c.text);
    EXPECT_EQ(numbers(), c.numbers);
    EXPECT_EQ(readFile(), c.saved ? savedWith(c.numbers[0], c.numbers[1]) : "old\r\n");
    if (c.refusal == StoreProblem::None) {
        EXPECT_TRUE(informer.shown.isEmpty());
    } else {
        ASSERT_EQ(informer.shown.size(), 1);
        EXPECT_EQ(informer.shown[0].text, storeProblemMessage(c.refusal));
        EXPECT_EQ(informer.shown[0].title, u"提示"_s);
    }
}

constexpr auto kNone = StoreProblem::None;

INSTANTIATE_TEST_SUITE_P(
    Edits, ConfirmedEdit,
    testing::Values(EditCase{"changed", 0, "17A", {"17A", "2"}, true, kNone},
                    EditCase{"second_row", 1, gbk(u"2甲"), {"1", gbk(u"2甲")}, true, kNone},
                    EditCase{"emptied", 0, "", {"", "2"}, true, kNone},
                    EditCase{"unchanged", 1, "2", {"1", "2"}, false, kNone},
                    EditCase{"no_such_row", 2, "3", {"1", "2"}, false, kNone},
                    EditCase{"separator", 0, "1---7", {"1", "2"}, false, StoreProblem::Separator},
                    EditCase{"final_dash", 0, "17-", {"1", "2"}, false, StoreProblem::TrailingDash},
                    EditCase{"line_break", 0, "1\n7", {"1", "2"}, false, StoreProblem::LineBreak}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(EditSpecimenNumber, ASaveThatFailsOrIsNotConfirmedKeepsTheEditAndSaysWhatTheFileHolds) {
    const struct {
        const char* name;
        QFileDevice::Permissions directoryAccess;
        QFileDevice::Permissions fileAccess;
        QString message;
        QByteArray fileAfter;
    } cases[] = {
        {"read-only directory and file", QFile::ReadOwner | QFile::ExeOwner, QFile::ReadOwner,
         saveFailedMessage(path()), "old\r\n"},
        // Without read access the directory cannot be opened to flush the rename.
        {"directory that cannot be synced", QFile::WriteOwner | QFile::ExeOwner,
         QFile::ReadOwner | QFile::WriteOwner, saveNotSyncedMessage(path()), savedWith("17A", "2")},
    };
    for (const auto& [name, directoryAccess, fileAccess, message, fileAfter] : cases) {
        SCOPED_TRACE(name);
        table.clearRows();
        // Under root the step runs in a child, whose messages go with it; an ordinary user
        // runs it here, where the last case's message would still be shown.
        informer.shown.clear();
        addRows({{"1", "a"}, {"2", "b"}});
        writeFile("old\r\n");
        const int result = runWithStoreAccess(directoryAccess, fileAccess, [&] {
            editSpecimenNumber(desk, 0, "17A");
            if (numbers() != QList<QByteArray>{"17A", "2"})
                return 1;
            return informer.shown.size() == 1 && informer.shown[0].text == message ? 0 : 2;
        });
        EXPECT_EQ(result, 0) << "1: the list lost the edit, 2: another message";
        EXPECT_EQ(readFile(), fileAfter);
    }
}

} // namespace
