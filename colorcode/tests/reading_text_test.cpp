#include "reading_text.h"

#include "color_bands.h"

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

struct FractionalRangeCase {
    const char *name;
    double ohms;
    int hundredths; // of a percent
    std::string_view separator;
    std::string_view text;
};

void PrintTo(const FractionalRangeCase &c, std::ostream *os) {
    *os << c.name;
}

class FractionalToleranceRange : public testing::TestWithParam<FractionalRangeCase> {};

TEST_P(FractionalToleranceRange, GivesBothEndsExactly) {
    const FractionalRangeCase &c = GetParam();
    EXPECT_EQ(
        ToleranceRangeText(c.ohms, Tolerance{"", c.hundredths / 100, c.hundredths}, c.separator),
        c.text);
}

// 4750 Ω ± 0,5 % is 4750 ± 23,75; 0,01 Ω ± 0,25 % is 0,01 ± 0,000025.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, FractionalToleranceRange,
    testing::Values(
        FractionalRangeCase{"HalfPercent", 4750, 50, ",", "de 4726,25 \u03A9 a 4773,75 \u03A9"},
        FractionalRangeCase{"HalfPercentFullStop", 4750, 50, ".",
                            "de 4726.25 \u03A9 a 4773.75 \u03A9"},
        FractionalRangeCase{"QuarterPercent", 1000, 25, ",", "de 997,5 \u03A9 a 1002,5 \u03A9"},
        FractionalRangeCase{"TenthOfAPercent", 1000, 10, ",", "de 999 \u03A9 a 1001 \u03A9"},
        FractionalRangeCase{"FiveHundredths", 100, 5, ",", "de 99,95 \u03A9 a 100,05 \u03A9"},
        FractionalRangeCase{"SmallestValue", 0.01, 25, ",", "de 0,009975 \u03A9 a 0,010025 \u03A9"},
        FractionalRangeCase{"BelowOneOhm", 0.47, 5, ",", "de 0,469765 \u03A9 a 0,470235 \u03A9"},
        FractionalRangeCase{"LargestValue", 999e9, 5, ",",
                            "de 998500500000 \u03A9 a 999499500000 \u03A9"},
        FractionalRangeCase{"WholePercent", 4700, 500, ",", "de 4465 \u03A9 a 4935 \u03A9"},
        FractionalRangeCase{"Zero", 0, 50, ",", "de 0 \u03A9 a 0 \u03A9"}),
    [](const testing::TestParamInfo<FractionalRangeCase> &info) {
        return std::string(info.param.name);
    });

TEST(FractionalToleranceRange, EveryDescribedToleranceGivesTheWholePercentRange) {
    for (const ColorBand &band : ToleranceBands) {
        SCOPED_TRACE(band.tolerance->text);
        for (double ohms : {0.0, 10.0, 4700.0, 99e9})
            EXPECT_EQ(ToleranceRangeText(ohms, *band.tolerance, ","),
                      ToleranceRangeText(ohms, band.tolerance->percent, ","));
    }
}

} // namespace
} // namespace colorcode
