#include "reading_text.h"

#include <gtest/gtest.h>

namespace colorcode {
namespace {

struct SiCase {
    double ohms;
    std::string_view separator;
    std::string_view text;
};

void PrintTo(const SiCase &c, std::ostream *os) {
    *os << c.ohms << " '" << c.separator << "'";
}

class SiValue : public testing::TestWithParam<SiCase> {};

TEST_P(SiValue, UsesTheLargestPrefixThatKeepsAWholeUnit) {
    EXPECT_EQ(SiValueText(GetParam().ohms, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, SiValue,
    testing::Values(SiCase{0, ",", "0 \u03A9"}, SiCase{1, ",", "1 \u03A9"},
                    SiCase{10, ",", "10 \u03A9"}, SiCase{999, ",", "999 \u03A9"},
                    SiCase{1000, ",", "1 k\u03A9"}, SiCase{4700, ",", "4,7 k\u03A9"},
                    SiCase{4700, ".", "4.7 k\u03A9"}, SiCase{47000, ",", "47 k\u03A9"},
                    SiCase{1000000, ",", "1 M\u03A9"}, SiCase{2200000, ",", "2,2 M\u03A9"},
                    SiCase{99000000000, ",", "99 G\u03A9"}, SiCase{1e12, ",", "1000 G\u03A9"}));

struct RangeCase {
    double ohms;
    int percent;
    std::string_view separator;
    std::string_view text;
};

void PrintTo(const RangeCase &c, std::ostream *os) {
    *os << c.ohms << " ± " << c.percent;
}

class ToleranceRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ToleranceRange, GivesBothEnds) {
    const RangeCase &c = GetParam();
    EXPECT_EQ(ToleranceRangeText(c.ohms, c.percent, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(EveryTolerance, ToleranceRange,
                         testing::Values(RangeCase{4700, 20, ",", "de 3760 \u03A9 a 5640 \u03A9"},
                                         RangeCase{4700, 1, ",", "de 4653 \u03A9 a 4747 \u03A9"},
                                         RangeCase{4700, 2, ",", "de 4606 \u03A9 a 4794 \u03A9"},
                                         RangeCase{4700, 10, ",", "de 4230 \u03A9 a 5170 \u03A9"},
                                         RangeCase{4700, 5, ",", "de 4465 \u03A9 a 4935 \u03A9"},
                                         RangeCase{10, 5, ",", "de 9,5 \u03A9 a 10,5 \u03A9"},
                                         RangeCase{10, 5, ".", "de 9.5 \u03A9 a 10.5 \u03A9"},
                                         RangeCase{0, 10, ",", "de 0 \u03A9 a 0 \u03A9"},
                                         RangeCase{99000000000, 20, ",",
                                                   "de 79200000000 \u03A9 a 118800000000 \u03A9"}));

} // namespace
} // namespace colorcode
