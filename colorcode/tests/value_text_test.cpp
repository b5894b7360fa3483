#include "value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace colorcode {
namespace {

struct Case {
    const char *name;
    double value;
    std::string_view separator;
    std::string_view text;
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

class ValueTextCase : public testing::TestWithParam<Case> {};

TEST_P(ValueTextCase, WritesThePlainDecimalForm) {
    EXPECT_EQ(ValueText(GetParam().value, GetParam().separator), GetParam().text);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, ValueTextCase,
    testing::Values(
        Case{"Zero", 0.0, ".", "0"}, Case{"NegativeZero", -0.0, ".", "0"},
        Case{"Whole", 4700.0, ".", "4700"}, Case{"ElevenDigits", 99e9, ".", "99000000000"},
        Case{"FifteenDigits", 999999999999999.0, ".", "999999999999999"},
        Case{"TenthTimesThreeRoundsToFifteenDigits", 0.1 * 3, ".", "0.3"},
        Case{"BelowOneKeepsItsLeadingZero", 0.47, ".", "0.47"}, Case{"Fraction", 4.7, ".", "4.7"},
        Case{"CommaSeparator", 0.1 * 3, ",", "0,3"},
        Case{"CommaInAWholeNumberIsNotWritten", 1000.0, ",", "1000"},
        Case{"EmptySeparatorFallsBackToTheFullStop", 0.1 * 3, "", "0.3"},
        Case{"SeparatorOfSeveralBytes", 4.7, "\u066B", "4\u066B7"},
        Case{"Negative", -1100.0, ".", "-1100"}, Case{"NegativeFraction", -0.25, ",", "-0,25"},
        Case{"SmallestPlain", 0.00001, ".", "0.00001"},
        Case{"RoundingCarriesIntoANewDigit", 9.9999999999999999, ".", "10"},
        Case{"SixteenthDigitIsRoundedAway", 1234567890123456.0, ".", "1.23456789012346E+15"},
        Case{"LargeNeedsAnExponent", 1.5e20, ".", "1.5E+20"},
        Case{"ExponentKeepsTheSeparator", 1.5e20, ",", "1,5E+20"},
        Case{"TinyNeedsANegativeExponent", 2e-7, ".", "2E-07"},
        Case{"Huge", std::numeric_limits<double>::max(), ".", "1.79769313486232E+308"},
        Case{"Subnormal", std::numeric_limits<double>::denorm_min(), ".", "4.94065645841247E-324"},
        Case{"NotANumber", std::nan(""), ".", "NaN"}, Case{"Infinity", Infinity, ".", "Infinity"},
        Case{"NegativeInfinity", -Infinity, ".", "-Infinity"}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace colorcode
