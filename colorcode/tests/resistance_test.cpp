#include "resistance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace colorcode {
namespace {

struct Reading {
    ListPosition first, second, zeros;
    std::optional<double> value;
    std::optional<std::string> result;
};

void PrintTo(const Reading &r, std::ostream *os) {
    *os << r.first << ", " << r.second << ", " << r.zeros;
}

class ResistanceReading : public testing::TestWithParam<Reading> {};

TEST_P(ResistanceReading, GivesTheValueAndItsResultText) {
    const Reading &r = GetParam();
    EXPECT_EQ(ResistanceValue(r.first, r.second, r.zeros), r.value);
    EXPECT_EQ(ResultText(r.first, r.second, r.zeros, "."), r.result);
}

INSTANTIATE_TEST_SUITE_P(
    SelectedPositions, ResistanceReading,
    testing::Values(Reading{0, 0, 0, 0.0, "R =  0"}, Reading{1, 0, 2, 1000.0, "R =  1000"},
                    Reading{4, 7, 2, 4700.0, "R =  4700"}, Reading{4, 7, 0, 47.0, "R =  47"},
                    Reading{0, 9, 1, 90.0, "R =  90"}, Reading{9, 9, 9, 99e9, "R =  99000000000"}));

// A list with no entry selected reads -1; it is not a digit, nor the 0.1 multiplier.
INSTANTIATE_TEST_SUITE_P(NothingSelected, ResistanceReading,
                         testing::Values(Reading{1, 0, -1, {}, {}}, Reading{0, 3, -1, {}, {}},
                                         Reading{4, 7, -1, {}, {}}, Reading{-1, 3, 0, {}, {}},
                                         Reading{-1, -1, 2, {}, {}}, Reading{2, -1, 0, {}, {}},
                                         Reading{-1, 0, 0, {}, {}}, Reading{-1, -1, -1, {}, {}}));

INSTANTIATE_TEST_SUITE_P(BeyondTheTable, ResistanceReading,
                         testing::Values(Reading{10, 0, 0, {}, {}}, Reading{0, 10, 0, {}, {}},
                                         Reading{0, 0, 10, {}, {}},
                                         Reading{INT16_MAX, INT16_MAX, INT16_MAX, {}, {}},
                                         Reading{INT16_MIN, 0, 0, {}, {}}));

TEST(ResultText, IsThePrefixWithTwoBlanksAndTheDigits) {
    const auto text = ResultText(4, 7, 2, ".");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 9u);
    EXPECT_EQ(*text, "R =  4700");
}

TEST(ResultText, EveryDigitAndMultiplierGivesAWholeNumberWithoutExponent) {
    for (ListPosition first = 0; first <= 9; ++first)
        for (ListPosition second = 0; second <= 9; ++second)
            for (ListPosition zeros = 0; zeros <= 9; ++zeros) {
                const auto text = ResultText(first, second, zeros, ",");
                ASSERT_TRUE(text.has_value());
                const std::string digits = text->substr(ResultPrefix.size());
                const std::string expected =
                    first * 10 + second == 0
                        ? "0"
                        : std::to_string(first * 10 + second) + std::string(zeros, '0');
                ASSERT_EQ(digits, expected) << first << ", " << second << ", " << zeros;
            }
}

} // namespace
} // namespace colorcode
