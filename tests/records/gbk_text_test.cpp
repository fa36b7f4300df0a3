// The same bytes on every system: these cases run unchanged on Linux and under Windows, and
// their expected bytes were read off code page 936 as the Win32 converter gives it.
#include "dates/text_forms.h"
#include "records/gbk_text.h"
#include "records/store_messages.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct EncodeCase {
    const char* name;
    QByteArray bytes;
    const char* hex;
};

void PrintTo(const EncodeCase& c, std::ostream* out) {
    *out << c.name;
}

class GbkBytes : public testing::TestWithParam<EncodeCase> {};

TEST_P(GbkBytes, AreTheCodePagesOwn) {
    EXPECT_EQ(GetParam().bytes.toHex(), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTexts, GbkBytes,
    testing::Values(
        EncodeCase{"labels", toGbk(u"编号：组数：部位：成型日期：龄期：选择日期：=>"),
                   "b1e0bac5a3bad7e9cafda3bab2bfcebba3bab3c9d0cdc8d5c6daa3bac1e4c6daa3bad1a1d4f1"
                   "c8d5c6daa3ba3d3e"},
        EncodeCase{"buttons", toGbk(u"关于退出功能筛选录入删除今日到期删除到期"),
                   "b9d8d3dacdcbb3f6b9a6c4dcc9b8d1a1c2bcc8ebc9beb3fdbdf1c8d5b5bdc6dac9beb3fdb5bd"
                   "c6da"},
        EncodeCase{"entry_and_deletion_messages",
                   toGbk(u"信息不完全，无法录入。已经删除选中！删除完毕。到期编号如下\r\n"),
                   "d0c5cfa2b2bbcdeac8aba3accedeb7a8c2bcc8eba1a3d2d1beadc9beb3fdd1a1d6d0a3a1c9be"
                   "b3fdcdeab1cfa1a3b5bdc6dab1e0bac5c8e7cfc20d0a"},
        EncodeCase{"due_state_texts",
                   toGbk(u"已逾期 3 天（2010年12月29日）今天到期今日到期无法找到这个日期"),
                   "d2d1d3e2c6da203320cceca3a832303130c4ea3132d4c23239c8d5a3a9bdf1ccecb5bdc6dabd"
                   "f1c8d5b5bdc6dacedeb7a8d5d2b5bdd5e2b8f6c8d5c6da"},
        EncodeCase{"weekdays", toGbk(u"星期一星期二星期三星期四星期五星期六星期日"),
                   "d0c7c6dad2bbd0c7c6dab6fed0c7c6dac8fdd0c7c6dacbc4d0c7c6dacee5d0c7c6dac1f9d0c7"
                   "c6dac8d5"},
        EncodeCase{"date_and_time", dateText({2011, 5, 10, 9, 5, 0}),
                   "32303131c4ea35d4c23130c8d539cab135b7d6"},
        EncodeCase{"month_day", monthDayText(12, 31), "3132d4c23331c8d5"},
        EncodeCase{"year_month_day", yearMonthDayText(2010, 12, 29),
                   "32303130c4ea3132d4c23239c8d5"},
        EncodeCase{"separator_message", toGbk(storeProblemMessage(StoreProblem::Separator)),
                   "c4dac8ddd6d0b2bbc4dcbaacd3d0a1b02d2d2da1b1a3acb7f1d4f2bcc7c2bccedeb7a8b0b4d4"
                   "add1f9b1a3b4e6a1a3"},
        EncodeCase{"line_break_message", toGbk(storeProblemMessage(StoreProblem::LineBreak)),
                   "c4dac8ddd6d0b2bbc4dcbaacd3d0bbbbd0d0a3acb7f1d4f2bcc7c2bccedeb7a8b0b4d4add1f9"
                   "b1a3b4e6a1a3"},
        EncodeCase{"trailing_dash_message", toGbk(storeProblemMessage(StoreProblem::TrailingDash)),
                   "b1e0bac5a1a2d7e9cafda1a2b2bfcebba1a2b3c9d0cdc8d5c6dabacdc1e4c6dab2bbc4dcd2d4"
                   "a1b02da1b1bde1ceb2a3acb7f1d4f2bcc7c2bccedeb7a8b0b4d4add1f9b1a3b4e6a1a3"},
        EncodeCase{"zero_byte_message", toGbk(storeProblemMessage(StoreProblem::ZeroByte)),
                   "c4dac8ddd6d0b2bbc4dcbaacd3d0bfd5d7d6b7fba3acb7f1d4f2d6aebaf3b5c4bcc7c2bcb6bc"
                   "cedeb7a8b6c1bbd8a1a3"},
        EncodeCase{"outside_gbk_message", toGbk(storeProblemMessage(StoreProblem::OutsideGbk)),
                   "c4dac8ddd6d0b2bbc4dcbaacd3d02047424b20b1e0c2ebd2d4cde2b5c4d7d6b7fba3acb7f1d4"
                   "f2bcc7c2bccedeb7a8b0b4d4add1f9b1a3b4e6a1a3"},
        EncodeCase{"save_failed_message", toGbk(saveFailedMessage(u"lq.vx"_s)),
                   "cedeb7a8b1a3b4e6bcc7c2bccec4bcfea3ba0d0a6c712e76780d0ad5e2b4ceb8fcb8c4c3bbd3"
                   "d0d0b4c8ebcec4bcfea3acb3ccd0f2b9d8b1d5baf3bdabbbe1b6aacaa7a1a3"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

// Where code page 936 and GB18030 part ways, and what GBK cannot hold: each such character
// becomes the stand-in pair of bytes that no GBK text holds.
INSTANTIATE_TEST_SUITE_P(
    BadInput, GbkBytes,
    testing::Values(EncodeCase{"euro_would_be_a_lone_high_byte", toGbk(u"1€"), "31ffff"},
                    EncodeCase{"symbols_in_the_code_page", toGbk(u"ｘ①·—…２８"),
                               "a3f8a2d9a1a4a1aaa1ada3b2a3b8"},
                    EncodeCase{"private_use_the_code_page_holds", toGbk(u"\uE76C\uE815"),
                               "a2e3fe50"},
                    EncodeCase{"gb18030_two_byte_but_not_code_page", toGbk(u"ḿǹ⿰〾⺁"),
                               "ffffffffffffffffffff"},
                    EncodeCase{"beyond_the_basic_plane", toGbk(u"a𠀀😀b"), "61ffffffff62"},
                    EncodeCase{"other_scripts", toGbk(u"ก©"), "ffffffff"},
                    EncodeCase{"zero_width_no_break_space", toGbk(u"\uFEFF"), "ffff"},
                    EncodeCase{"default_ignorables_a_converter_may_leave_out",
                               toGbk(u"中\u00AD文\u200B\u034F\u2060\uFE0F\U000E0001"),
                               "d6d0ffffcec4ffffffffffffffffffff"},
                    EncodeCase{"private_use_read_as_the_stand_in_byte", toGbk(u"\uF8F5"), "ffff"},
                    EncodeCase{"lone_surrogates",
                               toGbk(QStringView(u"1\xD800"
                                                 u"2\xDC00")),
                               "31ffff32ffff"},
                    EncodeCase{"utf8_file_text",
                               gbkFromUtf8("\xEF\xBB\xBF\xE6\x9F\xB1\xE2\x82\xAC\xF0\x9F\x98\x80"),
                               "d6f9ffffffff"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class GbkText : public testing::TestWithParam<DecodeCase> {};

// Reading never fails; the bytes themselves stay in the table untouched.
TEST_P(GbkText, IsReadTheSameEverywhere) {
    EXPECT_EQ(fromGbk(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, GbkText,
    testing::Values(
        DecodeCase{"date",
                   "2011\xC4\xEA"
                   "5\xD4\xC2"
                   "10\xC8\xD5",
                   u"2011年5月10日"_s},
        DecodeCase{"lone_0x80",
                   "\x80"
                   "1",
                   u"\uFFFD"
                   "1"_s},
        DecodeCase{"private_use_codes", "\xA2\xE3\xFE\x50\xA9\x89", u"\uE76C\uE815\uE7E7"_s},
        // Codes that the 2022 revision of GB18030 gives standard characters.
        DecodeCase{"private_use_codes_gb18030_moved_later",
                   "\xA6\xD9\xA6\xDF\xFE\x51\xFE\x53\xFE\x59", u"\uE78D\uE793\uE816\uE818\uE81E"_s},
        DecodeCase{"stand_in",
                   "a\xFF\xFF"
                   "b\xFF"
                   "c",
                   u"a\uFFFDb\uFFFDc"_s},
        DecodeCase{"lead_byte_before_a_digit", "\x81\x30", u"\uFFFD0"_s},
        DecodeCase{"gb18030_four_bytes", "\x95\x32\x82\x36", u"\uFFFD2\uFFFD6"_s},
        DecodeCase{"lead_byte_at_the_end", "1\xD6", u"1\uFFFD"_s},
        DecodeCase{"lead_byte_before_0x7f", "\xA1\x7F", u"\uFFFD\x7F"_s},
        DecodeCase{"lead_byte_before_a_dash", "\xA1---", u"\uFFFD---"_s}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Every lead byte with every trail byte is a character of the code page: read as one
// character, never the replacement mark, and written back as the same two bytes.
TEST(GbkCodePage, EveryDoubleByteCodeIsOneCharacterBothWays) {
    int codes = 0;
    QStringList wrong;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            ++codes;
            const char pair[] = {char(lead), char(trail)};
            const QByteArray code(pair, 2);
            const QString text = fromGbk(code);
            if (text.size() != 1 || text[0] == QChar::ReplacementCharacter || toGbk(text) != code)
                wrong += QString::fromLatin1(code.toHex());
        }
    }
    EXPECT_EQ(codes, 23940);
    EXPECT_TRUE(wrong.isEmpty())
        << wrong.size() << " codes, from "
        << wrong.first(std::min<qsizetype>(wrong.size(), 10)).join(u' ').toStdString();
}

} // namespace
