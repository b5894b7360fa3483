#include "color_bands.h"

#include <gtest/gtest.h>

#include <string>

namespace colorcode {
namespace {

struct Row {
    std::string_view text;
    int red, green, blue;
};

// Written as red, green, blue so that a mix-up of the 0x00BBGGRR layout shows.
constexpr Row ExpectedDigitRows[] = {
    {"negr", 0, 0, 0},        {"marron", 128, 0, 0},   {"rojo ", 255, 0, 0},
    {"naranj", 255, 128, 0},  {"amari", 255, 255, 0},  {"verd", 0, 255, 0},
    {"azul", 0, 0, 255},      {"violet", 192, 0, 192}, {"gris", 192, 192, 192},
    {"blanc", 255, 255, 255},
};

struct ToleranceRow {
    Row band;
    std::string_view tolerance;
};

constexpr ToleranceRow ExpectedToleranceRows[] = {
    {{"negr", 0, 0, 0}, "\u00B1 20 %"},    {{"marron", 128, 0, 0}, "\u00B1 1 %"},
    {{"rojo ", 255, 0, 0}, "\u00B1 2 %"},  {{"plata ", 224, 224, 224}, "\u00B1 10 %"},
    {{"or", 255, 192, 128}, "\u00B1 5 %"},
};

void ExpectRow(BandTable table, ListPosition position, const Row &expected) {
    SCOPED_TRACE("row " + std::to_string(position));
    EXPECT_EQ(table[static_cast<std::size_t>(position)].entryText, expected.text);
    const auto color = BandColorFor(table, position);
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(RedOf(*color), expected.red);
    EXPECT_EQ(GreenOf(*color), expected.green);
    EXPECT_EQ(BlueOf(*color), expected.blue);
    EXPECT_EQ(*color >> 24, 0u);
}

TEST(DigitBands, EveryRowHasItsTextAndColour) {
    ASSERT_EQ(DigitBands.size(), std::size(ExpectedDigitRows));
    for (ListPosition p = 0; p < static_cast<ListPosition>(DigitBands.size()); ++p) {
        ExpectRow(DigitBands, p, ExpectedDigitRows[p]);
        EXPECT_FALSE(DigitBands[static_cast<std::size_t>(p)].tolerance.has_value());
    }
}

TEST(ToleranceBands, EveryRowHasItsTextColourAndTolerance) {
    ASSERT_EQ(ToleranceBands.size(), std::size(ExpectedToleranceRows));
    for (ListPosition p = 0; p < static_cast<ListPosition>(ToleranceBands.size()); ++p) {
        ExpectRow(ToleranceBands, p, ExpectedToleranceRows[p].band);
        EXPECT_EQ(ToleranceTextFor(p), ExpectedToleranceRows[p].tolerance);
        EXPECT_EQ(ToleranceShownAs(ExpectedToleranceRows[p].tolerance)->text,
                  ExpectedToleranceRows[p].tolerance);
    }
}

TEST(ColorBands, OrangeIsRedPlusHalfGreenNotTheReversedLayout) {
    EXPECT_EQ(BandColorFor(DigitBands, 3), 0x000080FFu);
}

TEST(ColorBands, TheTwoTablesAgreeOnTheirFirstThreeRows) {
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(DigitBands[row].entryText, ToleranceBands[row].entryText);
        EXPECT_EQ(DigitBands[row].color, ToleranceBands[row].color);
    }
}

TEST(EntryTexts, AreTheRowsInOrderWithTheirBlanks) {
    const auto digits = EntryTexts(DigitBands);
    ASSERT_EQ(digits.size(), 10u);
    EXPECT_EQ(digits.front(), "negr");
    EXPECT_EQ(digits[2], "rojo ");
    EXPECT_EQ(digits.back(), "blanc");

    const auto tolerances = EntryTexts(ToleranceBands);
    ASSERT_EQ(tolerances.size(), 5u);
    EXPECT_EQ(tolerances[3], "plata ");
    EXPECT_EQ(tolerances.back(), "or");
}

TEST(BandColorFor, GivesNothingOutsideTheTable) {
    for (ListPosition p : {-1, -2, 10, 11, INT16_MIN, INT16_MAX}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(BandColorFor(DigitBands, p), std::nullopt);
    }
    for (ListPosition p : {-1, 5, 9, INT16_MAX}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(BandColorFor(ToleranceBands, p), std::nullopt);
    }
}

TEST(ToleranceShownAs, FindsTheToleranceOfAnExactText) {
    EXPECT_EQ(ToleranceShownAs("\u00B1 5 %")->percent, 5);
    EXPECT_EQ(ToleranceShownAs("\u00B1 20 %")->percent, 20);
    EXPECT_EQ(ToleranceShownAs("\u00B1 1 %")->percent, 1);
    for (std::string_view other : {"", "5 %", "\u00B1 5 % ", "\u00B1 3 %"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ToleranceShownAs(other).has_value());
    }
}

// Five and six bands: the ten digit rows, then gold and silver as the tolerance list colours them.
TEST(ExtendedMultiplierBands, AreTheDigitRowsThenGoldAndSilver) {
    constexpr Row GoldAndSilver[] = {{"or", 255, 192, 128}, {"plata ", 224, 224, 224}};
    ASSERT_EQ(ExtendedMultiplierBands.size(), 12u);
    for (ListPosition p = 0; p < 12; ++p) {
        ExpectRow(ExtendedMultiplierBands, p,
                  p < 10 ? ExpectedDigitRows[p] : GoldAndSilver[p - 10]);
        EXPECT_FALSE(ExtendedMultiplierBands[std::size_t(p)].tolerance.has_value());
        EXPECT_FALSE(ExtendedMultiplierBands[std::size_t(p)].coefficient.has_value());
    }
}

struct ExtendedToleranceRow {
    Row band;
    std::string_view tolerance; // as the result panel writes it with a comma
    int hundredths;             // of a percent
};

constexpr ExtendedToleranceRow ExpectedExtendedToleranceRows[] = {
    {{"negr", 0, 0, 0}, "\u00B1 20 %", 2000},      {{"marron", 128, 0, 0}, "\u00B1 1 %", 100},
    {{"rojo ", 255, 0, 0}, "\u00B1 2 %", 200},     {{"plata ", 224, 224, 224}, "\u00B1 10 %", 1000},
    {{"or", 255, 192, 128}, "\u00B1 5 %", 500},    {{"verd", 0, 255, 0}, "\u00B1 0,5 %", 50},
    {{"azul", 0, 0, 255}, "\u00B1 0,25 %", 25},    {{"violet", 192, 0, 192}, "\u00B1 0,1 %", 10},
    {{"gris", 192, 192, 192}, "\u00B1 0,05 %", 5},
};

TEST(ExtendedToleranceBands, AreTheDescribedRowsThenTheFractionalOnes) {
    ASSERT_EQ(ExtendedToleranceBands.size(), std::size(ExpectedExtendedToleranceRows));
    for (ListPosition p = 0; p < static_cast<ListPosition>(ExtendedToleranceBands.size()); ++p) {
        const ExtendedToleranceRow &expected = ExpectedExtendedToleranceRows[p];
        ExpectRow(ExtendedToleranceBands, p, expected.band);
        const auto &tolerance = ExtendedToleranceBands[std::size_t(p)].tolerance;
        ASSERT_TRUE(tolerance.has_value());
        EXPECT_EQ(tolerance->text, expected.tolerance);
        EXPECT_EQ(tolerance->hundredths, expected.hundredths);
        EXPECT_EQ(tolerance->percent, expected.hundredths / 100); // whole percents only
    }
}

TEST(ExtendedToleranceBands, BeginWithTheDescribedTableUnchanged) {
    for (std::size_t row = 0; row < ToleranceBands.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ExtendedToleranceBands[row].entryText, ToleranceBands[row].entryText);
        EXPECT_EQ(ExtendedToleranceBands[row].color, ToleranceBands[row].color);
        EXPECT_EQ(ExtendedToleranceBands[row].tolerance->text, ToleranceBands[row].tolerance->text);
        EXPECT_EQ(ToleranceBands[row].tolerance->hundredths,
                  ToleranceBands[row].tolerance->percent * 100);
    }
}

struct CoefficientRow {
    Row band;
    std::string_view text;
    int ppmPerKelvin;
};

// IEC 60062: black 250, brown 100, red 50, orange 15, yellow 25, green 20, blue 10, violet 5,
// grey 1 ppm/K.
constexpr CoefficientRow ExpectedCoefficientRows[] = {
    {{"negr", 0, 0, 0}, "250 ppm/K", 250},    {{"marron", 128, 0, 0}, "100 ppm/K", 100},
    {{"rojo ", 255, 0, 0}, "50 ppm/K", 50},   {{"naranj", 255, 128, 0}, "15 ppm/K", 15},
    {{"amari", 255, 255, 0}, "25 ppm/K", 25}, {{"verd", 0, 255, 0}, "20 ppm/K", 20},
    {{"azul", 0, 0, 255}, "10 ppm/K", 10},    {{"violet", 192, 0, 192}, "5 ppm/K", 5},
    {{"gris", 192, 192, 192}, "1 ppm/K", 1},
};

TEST(TemperatureCoefficientBands, AreTheDigitWordsFromBlackToGreyWithTheirCoefficients) {
    ASSERT_EQ(TemperatureCoefficientBands.size(), std::size(ExpectedCoefficientRows));
    for (ListPosition p = 0; p < static_cast<ListPosition>(TemperatureCoefficientBands.size());
         ++p) {
        const CoefficientRow &expected = ExpectedCoefficientRows[p];
        ExpectRow(TemperatureCoefficientBands, p, expected.band);
        const auto &coefficient = TemperatureCoefficientBands[std::size_t(p)].coefficient;
        ASSERT_TRUE(coefficient.has_value());
        EXPECT_EQ(coefficient->text, expected.text);
        EXPECT_EQ(coefficient->ppmPerKelvin, expected.ppmPerKelvin);
        EXPECT_FALSE(TemperatureCoefficientBands[std::size_t(p)].tolerance.has_value());
    }
}

TEST(ColorBands, TheDescribedTablesCarryNoCoefficient) {
    for (const ColorBand &band : DigitBands)
        EXPECT_FALSE(band.coefficient.has_value());
    for (const ColorBand &band : ToleranceBands)
        EXPECT_FALSE(band.coefficient.has_value());
}

TEST(ToleranceTextFor, GivesNothingOutsideTheTable) {
    for (ListPosition p : {-1, 5, INT16_MIN, INT16_MAX}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ToleranceTextFor(p), std::nullopt);
    }
}

} // namespace
} // namespace colorcode
