#include "band_reading.h"

#include "color_bands.h"
#include "resistance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace colorcode {
namespace {

constexpr ListPosition Gold = 10;
constexpr ListPosition Silver = 11;

struct ValueRow {
    const char *name;
    int bandCount;
    std::vector<ListPosition> digits;
    ListPosition multiplier;
    std::optional<double> value;
    std::optional<std::string> result; // with a comma for the separator
};

void PrintTo(const ValueRow &r, std::ostream *os) {
    *os << r.name;
}

class BandValue : public testing::TestWithParam<ValueRow> {};

TEST_P(BandValue, GivesTheValueAndItsResultText) {
    const ValueRow &r = GetParam();
    const BandLists lists = *BandListsFor(r.bandCount);
    EXPECT_EQ(ResistanceValue(lists, r.digits, r.multiplier), r.value);
    EXPECT_EQ(ResultText(lists, r.digits, r.multiplier, ","), r.result);
}

std::string RowName(const testing::TestParamInfo<ValueRow> &info) {
    return info.param.name;
}

// Three digits and a power of ten: (100a + 10b + c) × 10^m, m from -2 (silver) to 9 (white).
INSTANTIATE_TEST_SUITE_P(
    ThreeDigits, BandValue,
    testing::Values(ValueRow{"YellowVioletGreenBrown", 5, {4, 7, 5}, 1, 4750.0, "R =  4750"},
                    ValueRow{"YellowVioletBlackBlack", 5, {4, 7, 0}, 0, 470.0, "R =  470"},
                    ValueRow{"BrownBlackBlackBlack", 5, {1, 0, 0}, 0, 100.0, "R =  100"},
                    ValueRow{"AllBlack", 5, {0, 0, 0}, 0, 0.0, "R =  0"},
                    ValueRow{"GoldIsATenth", 5, {4, 7, 0}, Gold, 47.0, "R =  47"},
                    ValueRow{"SilverIsAHundredth", 5, {4, 7, 0}, Silver, 4.7, "R =  4,7"},
                    ValueRow{"BelowOneOhm", 5, {0, 4, 7}, Silver, 0.47, "R =  0,47"},
                    ValueRow{"SmallestStep", 5, {0, 0, 1}, Silver, 0.01, "R =  0,01"},
                    ValueRow{"GoldWithAFraction", 5, {1, 2, 5}, Gold, 12.5, "R =  12,5"},
                    ValueRow{"SilverWithThreeDigits", 5, {9, 9, 9}, Silver, 9.99, "R =  9,99"},
                    ValueRow{"Largest", 5, {9, 9, 9}, 9, 999e9, "R =  999000000000"},
                    ValueRow{"SixBandsReadTheSame", 6, {4, 7, 5}, 1, 4750.0, "R =  4750"},
                    ValueRow{"SixBandsSilver", 6, {0, 4, 7}, Silver, 0.47, "R =  0,47"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    TwoDigits, BandValue,
    testing::Values(ValueRow{"YellowVioletRed", 4, {4, 7}, 2, 4700.0, "R =  4700"},
                    ValueRow{"AllBlack", 4, {0, 0}, 0, 0.0, "R =  0"},
                    ValueRow{"Largest", 4, {9, 9}, 9, 99e9, "R =  99000000000"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    NoValue, BandValue,
    testing::Values(ValueRow{"FourBandsHaveNoGold", 4, {4, 7}, Gold, {}, {}},
                    ValueRow{"FourBandsHaveNoSilver", 4, {4, 7}, Silver, {}, {}},
                    ValueRow{"FourBandsReadTwoDigits", 4, {4, 7, 5}, 1, {}, {}},
                    ValueRow{"FiveBandsReadThreeDigits", 5, {4, 7}, 1, {}, {}},
                    ValueRow{"NoDigits", 5, {}, 1, {}, {}},
                    ValueRow{"PastSilver", 5, {4, 7, 5}, 12, {}, {}},
                    ValueRow{"NoMultiplierSelected", 5, {4, 7, 5}, -1, {}, {}},
                    ValueRow{"NoThirdDigitSelected", 5, {4, 7, -1}, 1, {}, {}},
                    ValueRow{"NoFirstDigitSelected", 6, {-1, 7, 5}, 1, {}, {}},
                    ValueRow{"DigitPastNine", 5, {4, 10, 5}, 1, {}, {}},
                    ValueRow{"ExtremePositions", 6, {INT16_MAX, INT16_MIN, 0}, INT16_MAX, {}, {}}),
    RowName);

TEST(BandValue, WritesTheFractionWithTheGivenSeparator) {
    const BandLists five = *BandListsFor(5);
    const ListPosition digits[] = {0, 4, 7};
    EXPECT_EQ(ResultText(five, digits, Silver, "."), "R =  0.47");
    EXPECT_EQ(ResultText(five, digits, Silver, ","), "R =  0,47");
}

TEST(BandValue, FourBandsGiveWhatTheDescribedReadingGives) {
    const BandLists four = *BandListsFor(4);
    for (ListPosition first = -1; first <= 10; ++first)
        for (ListPosition second = -1; second <= 10; ++second)
            for (ListPosition zeros = -1; zeros <= 12; ++zeros) {
                const ListPosition digits[] = {first, second};
                ASSERT_EQ(ResistanceValue(four, digits, zeros),
                          ResistanceValue(first, second, zeros))
                    << first << ", " << second << ", " << zeros;
                ASSERT_EQ(ResultText(four, digits, zeros, ","),
                          ResultText(first, second, zeros, ","));
            }
}

TEST(BandValue, EveryThreeDigitsAndWholeMultiplierIsTheNumberWithItsZeros) {
    const BandLists five = *BandListsFor(5);
    for (int number = 0; number <= 999; ++number)
        for (ListPosition zeros = 0; zeros <= 9; ++zeros) {
            const ListPosition digits[] = {ListPosition(number / 100),
                                           ListPosition(number / 10 % 10),
                                           ListPosition(number % 10)};
            const std::string expected =
                number == 0 ? "0" : std::to_string(number) + std::string(zeros, '0');
            ASSERT_EQ(ResultText(five, digits, zeros, ","), "R =  " + expected)
                << number << " × 10^" << zeros;
        }
}

struct ToleranceRow {
    const char *name;
    int bandCount;
    ListPosition position;
    std::optional<std::string> comma, fullStop;
};

void PrintTo(const ToleranceRow &r, std::ostream *os) {
    *os << r.name;
}

class BandTolerance : public testing::TestWithParam<ToleranceRow> {};

TEST_P(BandTolerance, IsWrittenWithTheUsersSeparator) {
    const ToleranceRow &r = GetParam();
    const BandLists lists = *BandListsFor(r.bandCount);
    EXPECT_EQ(ToleranceTextFor(lists, r.position, ","), r.comma);
    EXPECT_EQ(ToleranceTextFor(lists, r.position, "."), r.fullStop);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BandTolerance,
    testing::Values(ToleranceRow{"FourBandBlack", 4, 0, "\u00B1 20 %", "\u00B1 20 %"},
                    ToleranceRow{"FourBandGold", 4, 4, "\u00B1 5 %", "\u00B1 5 %"},
                    ToleranceRow{"FourBandsEndAtGold", 4, 5, {}, {}},
                    ToleranceRow{"FourBandNothingSelected", 4, -1, {}, {}},
                    ToleranceRow{"FiveBandBlack", 5, 0, "\u00B1 20 %", "\u00B1 20 %"},
                    ToleranceRow{"FiveBandBrown", 5, 1, "\u00B1 1 %", "\u00B1 1 %"},
                    ToleranceRow{"FiveBandRed", 5, 2, "\u00B1 2 %", "\u00B1 2 %"},
                    ToleranceRow{"FiveBandSilver", 5, 3, "\u00B1 10 %", "\u00B1 10 %"},
                    ToleranceRow{"FiveBandGold", 5, 4, "\u00B1 5 %", "\u00B1 5 %"},
                    ToleranceRow{"FiveBandGreen", 5, 5, "\u00B1 0,5 %", "\u00B1 0.5 %"},
                    ToleranceRow{"FiveBandBlue", 5, 6, "\u00B1 0,25 %", "\u00B1 0.25 %"},
                    ToleranceRow{"FiveBandViolet", 5, 7, "\u00B1 0,1 %", "\u00B1 0.1 %"},
                    ToleranceRow{"FiveBandGrey", 5, 8, "\u00B1 0,05 %", "\u00B1 0.05 %"},
                    ToleranceRow{"FiveBandsEndAtGrey", 5, 9, {}, {}},
                    ToleranceRow{"FiveBandNothingSelected", 5, -1, {}, {}},
                    ToleranceRow{"SixBandGreen", 6, 5, "\u00B1 0,5 %", "\u00B1 0.5 %"},
                    ToleranceRow{"SixBandGrey", 6, 8, "\u00B1 0,05 %", "\u00B1 0.05 %"}),
    [](const testing::TestParamInfo<ToleranceRow> &info) { return std::string(info.param.name); });

TEST(BandTolerance, FourBandsGiveTheDescribedTexts) {
    const BandLists four = *BandListsFor(4);
    for (ListPosition p = -1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        const auto described = ToleranceTextFor(p);
        EXPECT_EQ(ToleranceTextFor(four, p, ","),
                  described ? std::optional<std::string>(*described) : std::nullopt);
    }
}

TEST(ToleranceShownAs, FindsFractionalTolerancesWrittenWithTheSeparator) {
    EXPECT_EQ(ToleranceShownAs("\u00B1 0,5 %", ",")->hundredths, 50);
    EXPECT_EQ(ToleranceShownAs("\u00B1 0.5 %", ".")->hundredths, 50);
    EXPECT_EQ(ToleranceShownAs("\u00B1 0,25 %", ",")->hundredths, 25);
    EXPECT_EQ(ToleranceShownAs("\u00B1 0,1 %", ",")->hundredths, 10);
    EXPECT_EQ(ToleranceShownAs("\u00B1 0,05 %", ",")->hundredths, 5);
    EXPECT_EQ(ToleranceShownAs("\u00B1 5 %", ",")->hundredths, 500);
    EXPECT_EQ(ToleranceShownAs("\u00B1 20 %", ".")->hundredths, 2000);
    for (std::string_view other :
         {"\u00B1 0.5 %", "\u00B1 0,50 %", "\u00B1 ,5 %", "\u00B1 3 %", "0,5 %", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ToleranceShownAs(other, ",").has_value());
    }
}

struct CoefficientRow {
    ListPosition position;
    std::optional<std::string_view> text;
};

TEST(CoefficientTextFor, GivesTheSixthBandsPartsPerMillionPerKelvin) {
    const CoefficientRow rows[] = {{0, "250 ppm/K"}, {1, "100 ppm/K"}, {2, "50 ppm/K"},
                                   {3, "15 ppm/K"},  {4, "25 ppm/K"},  {5, "20 ppm/K"},
                                   {6, "10 ppm/K"},  {7, "5 ppm/K"},   {8, "1 ppm/K"},
                                   {9, {}},          {-1, {}},         {INT16_MAX, {}}};
    for (const CoefficientRow &row : rows) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(CoefficientTextFor(row.position), row.text);
    }
}

} // namespace
} // namespace colorcode
