#include "dates/degree_day_age.h"

#include "fakes.h"

#include <gtest/gtest.h>

namespace {

struct AgeCase {
    const char16_t* typed;
    qint32 total;
};

void PrintTo(const AgeCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.typed).toStdString();
}

class DegreeDayAge : public testing::TestWithParam<AgeCase> {};

TEST_P(DegreeDayAge, ReadsTheTotalOrLeavesTheAgeInDays) {
    EXPECT_EQ(degreeDayTotal(gbk(GetParam().typed)), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(TheFormsOfATotal, DegreeDayAge,
                         testing::Values(AgeCase{u"600℃·d", 600}, AgeCase{u"600℃d", 600},
                                         AgeCase{u"600°C·d", 600}, AgeCase{u"600度日", 600},
                                         AgeCase{u"６００℃·ｄ", 600}, AgeCase{u"６００度日", 600},
                                         AgeCase{u"500℃·d", 500}, AgeCase{u" 600 ℃ · d", 600},
                                         AgeCase{u"600°c.d", 600}, AgeCase{u"600℃·D", 600},
                                         AgeCase{u"600℃*d", 600}, AgeCase{u"600°Cd", 600},
                                         AgeCase{u"600℃·d（同条件）", 600},
                                         AgeCase{u"99999℃·d", 99999}));

INSTANTIATE_TEST_SUITE_P(AgesInDays, DegreeDayAge,
                         testing::Values(AgeCase{u"600", 0}, AgeCase{u"28天", 0},
                                         AgeCase{u"600日", 0}, AgeCase{u"600℃", 0},
                                         AgeCase{u"600度", 0}, AgeCase{u"600 d", 0},
                                         AgeCase{u"600°·d", 0}, AgeCase{u"℃·d", 0},
                                         AgeCase{u"0℃·d", 0}, AgeCase{u"-600℃·d", 0},
                                         AgeCase{u"100000℃·d", 0}, AgeCase{u"28 600℃·d", 0},
                                         AgeCase{u"", 0}));

} // namespace
