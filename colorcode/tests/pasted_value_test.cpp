#include "pasted_value.h"

#include "value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace colorcode {
namespace {

struct ReadCase {
    std::string text;
    int first, second, zeros;
    int tolerance = -1; // none given
};

void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

class PastedReading : public testing::TestWithParam<ReadCase> {};

TEST_P(PastedReading, SetsTheBandsThatShowIt) {
    const ReadCase &c = GetParam();
    const PastedValue pasted = ReadPastedValue(c.text, ",");
    ASSERT_TRUE(pasted.reading) << pasted.refusal;
    EXPECT_EQ(pasted.reading->first, c.first);
    EXPECT_EQ(pasted.reading->second, c.second);
    EXPECT_EQ(pasted.reading->zeros, c.zeros);
    EXPECT_EQ(pasted.reading->tolerance.value_or(-1), c.tolerance);
    EXPECT_EQ(pasted.refusal, "");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PastedReading,
    testing::Values(ReadCase{"4700", 4, 7, 2}, ReadCase{"4,7k", 4, 7, 2},
                    ReadCase{"4.7 k", 4, 7, 2}, ReadCase{"4K7", 4, 7, 2}, ReadCase{"4k7", 4, 7, 2},
                    ReadCase{"2M2", 2, 2, 5}, ReadCase{"2,2 MΩ", 2, 2, 5}, ReadCase{"47R", 4, 7, 0},
                    ReadCase{"47 ohms", 4, 7, 0}, ReadCase{"47 OHM", 4, 7, 0},
                    ReadCase{"47\u2126", 4, 7, 0}, ReadCase{"  1 0 0 k ", 1, 0, 4},
                    ReadCase{"0", 0, 0, 0}, ReadCase{"0,0", 0, 0, 0}, ReadCase{"5", 0, 5, 0},
                    ReadCase{"5,000", 0, 5, 0}, ReadCase{"10", 1, 0, 0}, ReadCase{"00047", 4, 7, 0},
                    ReadCase{"99G", 9, 9, 9}, ReadCase{"99 GΩ", 9, 9, 9}, ReadCase{"1G", 1, 0, 8},
                    ReadCase{"0,1k", 1, 0, 1}, ReadCase{"4700 \u03A9 \u00B1 5 %", 4, 7, 2, 4},
                    ReadCase{"4700 \u03A9 \u00B1 20 %", 4, 7, 2, 0},
                    ReadCase{"1k +/- 1%", 1, 0, 2, 1}, ReadCase{"0 \u03A9 \u00B1 10 %", 0, 0, 0, 3},
                    ReadCase{"99000000000 \u03A9 \u00B1 2 %", 9, 9, 9, 2}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::to_string(info.index); });

struct RefusalCase {
    std::string text;
    std::string refusal;
};

void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << '"' << c.text.substr(0, 40) << '"';
}

class PastedRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PastedRefusal, SaysWhyAndSetsNothing) {
    const PastedValue pasted = ReadPastedValue(GetParam().text, ",");
    EXPECT_FALSE(pasted.reading);
    EXPECT_EQ(pasted.refusal, GetParam().refusal);
}

const std::string NotOne = "El texto pegado no es un valor de resistencia";

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedRefusal,
    testing::Values(
        RefusalCase{"4,75k", "4,75 k\u03A9 necesita tres cifras; el m\u00E1s cercano: 4,7 k\u03A9"},
        RefusalCase{"4751", "4,751 k\u03A9 necesita tres cifras; el m\u00E1s cercano: 4,8 k\u03A9"},
        RefusalCase{"999", "999 \u03A9 necesita tres cifras; el m\u00E1s cercano: 1 k\u03A9"},
        RefusalCase{
            "4,7", "4,7 \u03A9 necesita una fracci\u00F3n de ohmio; el m\u00E1s cercano: 5 \u03A9"},
        RefusalCase{
            "4R7 ",
            "4,7 \u03A9 necesita una fracci\u00F3n de ohmio; el m\u00E1s cercano: 5 \u03A9"},
        RefusalCase{
            "4R5", "4,5 \u03A9 necesita una fracci\u00F3n de ohmio; el m\u00E1s cercano: 4 \u03A9"},
        RefusalCase{
            "R47",
            "0,47 \u03A9 necesita una fracci\u00F3n de ohmio; el m\u00E1s cercano: 0 \u03A9"},
        RefusalCase{
            "9,7",
            "9,7 \u03A9 necesita una fracci\u00F3n de ohmio; el m\u00E1s cercano: 10 \u03A9"},
        RefusalCase{
            "100G",
            "M\u00E1s de 99 G\u03A9 no cabe en las bandas; el m\u00E1s cercano: 99 G\u03A9"},
        RefusalCase{"99,5G", "99,5 G\u03A9 necesita tres cifras; el m\u00E1s cercano: 99 G\u03A9"},
        RefusalCase{"99,6G", "99,6 G\u03A9 necesita tres cifras; el m\u00E1s cercano: 99 G\u03A9"},
        RefusalCase{"4700 \u03A9 \u00B1 3 %", "\u00B1 3 % no es una tolerancia de la lista"},
        RefusalCase{"", NotOne}, RefusalCase{"   ", NotOne}, RefusalCase{"k", NotOne},
        RefusalCase{"R", NotOne}, RefusalCase{"\u03A9", NotOne}, RefusalCase{"4,7,0", NotOne},
        RefusalCase{"4.7.0", NotOne}, RefusalCase{"4k7k", NotOne}, RefusalCase{"R47k", NotOne},
        RefusalCase{"-4700", NotOne}, RefusalCase{"4700x", NotOne}, RefusalCase{"1e3", NotOne},
        RefusalCase{"NaN", NotOne}, RefusalCase{"nan", NotOne}, RefusalCase{"Infinity", NotOne},
        RefusalCase{"inf", NotOne}, RefusalCase{"4700\n", NotOne},
        RefusalCase{std::string("47\0"
                                "00",
                                5),
                    NotOne},
        RefusalCase{"\x01\x02", NotOne}, RefusalCase{"\u0664\u0667", NotOne},
        RefusalCase{"\xff\xfe", NotOne}, RefusalCase{"\u00B1 5 %", NotOne},
        RefusalCase{"4700 \u00B1", NotOne}, RefusalCase{"4700 \u00B1 5000 %", NotOne},
        RefusalCase{
            std::string(300, '9'),
            "M\u00E1s de 99 G\u03A9 no cabe en las bandas; el m\u00E1s cercano: 99 G\u03A9"},
        RefusalCase{std::string(1 << 20, '7'), NotOne}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::to_string(info.index); });

TEST(PastedValue, HundredsOfDigitsAreReadExactly) {
    // 47 followed by 300 zeros, and 300 zeros before 47: both exact, neither a double's guess.
    EXPECT_FALSE(ReadPastedValue("47" + std::string(300, '0'), ",").reading);
    const PastedValue small = ReadPastedValue(std::string(300, '0') + "47", ",");
    ASSERT_TRUE(small.reading);
    EXPECT_EQ(small.reading->zeros, 0);
    const PastedValue tiny = ReadPastedValue("0," + std::string(300, '0') + "1", ",");
    EXPECT_FALSE(tiny.reading);
    EXPECT_NE(tiny.refusal.find("el m\u00E1s cercano: 0 \u03A9"), std::string::npos);
}

TEST(PastedValue, WritesItsNumbersWithTheGivenSeparator) {
    EXPECT_EQ(ReadPastedValue("4,75k", ".").refusal,
              "4.75 k\u03A9 necesita tres cifras; el m\u00E1s cercano: 4.7 k\u03A9");
}

constexpr int Gold = 10;
constexpr int Silver = 11;
constexpr int Four = -1; // no third digit: a reading for four bands

struct BandCountCase {
    std::string text;
    int bandCount; // what the window shows when the text is pasted
    int first, second, third, multiplier;
    int tolerance = -1; // none given
};

void PrintTo(const BandCountCase &c, std::ostream *os) {
    *os << '"' << c.text << "\" at " << c.bandCount << " bands";
}

class PastedForBands : public testing::TestWithParam<BandCountCase> {};

TEST_P(PastedForBands, ReadsFourBandsWhereTheyFitAndFiveWhereNeeded) {
    const BandCountCase &c = GetParam();
    const PastedValue pasted = ReadPastedValue(c.text, ",", c.bandCount);
    ASSERT_TRUE(pasted.reading) << pasted.refusal;
    EXPECT_EQ(pasted.reading->first, c.first);
    EXPECT_EQ(pasted.reading->second, c.second);
    EXPECT_EQ(pasted.reading->third.value_or(Four), c.third);
    EXPECT_EQ(pasted.reading->zeros, c.multiplier);
    EXPECT_EQ(pasted.reading->tolerance.value_or(-1), c.tolerance);
    EXPECT_EQ(pasted.refusal, "");
}

INSTANTIATE_TEST_SUITE_P(
    FourBandsShown, PastedForBands,
    testing::Values(
        BandCountCase{"4700", 4, 4, 7, Four, 2}, BandCountCase{"5", 4, 0, 5, Four, 0},
        BandCountCase{"99G", 4, 9, 9, Four, 9}, BandCountCase{"0", 4, 0, 0, Four, 0},
        BandCountCase{"4k7 \u00B1 5 %", 4, 4, 7, Four, 2, 4},
        // Three significant digits need the third digit band.
        BandCountCase{"4,75k", 4, 4, 7, 5, 1}, BandCountCase{"4750", 4, 4, 7, 5, 1},
        BandCountCase{"4K75", 4, 4, 7, 5, 1}, BandCountCase{"475R", 4, 4, 7, 5, 0},
        BandCountCase{"999", 4, 9, 9, 9, 0}, BandCountCase{"100G", 4, 1, 0, 0, 9},
        BandCountCase{"999 G\u03A9", 4, 9, 9, 9, 9},
        // Fractions of an ohm need gold or silver.
        BandCountCase{"4,7", 4, 4, 7, 0, Silver}, BandCountCase{"4R7", 4, 4, 7, 0, Silver},
        BandCountCase{"12,5", 4, 1, 2, 5, Gold}, BandCountCase{"R47", 4, 0, 4, 7, Silver},
        BandCountCase{"0,1", 4, 0, 1, 0, Silver}, BandCountCase{"0,01", 4, 0, 0, 1, Silver},
        BandCountCase{"9,99", 4, 9, 9, 9, Silver},
        // So do the precision tolerances, whatever the value.
        BandCountCase{"4k7 \u00B1 0,5 %", 4, 4, 7, 0, 1, 5},
        BandCountCase{"4k7 +/- 0.25%", 4, 4, 7, 0, 1, 6},
        BandCountCase{"4k7 \u00B1 0,1%", 4, 4, 7, 0, 1, 7},
        BandCountCase{"4k7 \u00B1 0,05 %", 4, 4, 7, 0, 1, 8},
        BandCountCase{"4k7 \u00B1 0,50 %", 4, 4, 7, 0, 1, 5},
        BandCountCase{"1 \u00B1 0,05 %", 4, 1, 0, 0, Silver, 8},
        BandCountCase{"4,75k \u00B1 1 %", 4, 4, 7, 5, 1, 1}),
    [](const testing::TestParamInfo<BandCountCase> &info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    FiveOrSixBandsShown, PastedForBands,
    testing::Values(BandCountCase{"4700", 5, 4, 7, 0, 1}, BandCountCase{"4700", 6, 4, 7, 0, 1},
                    BandCountCase{"4,75k", 5, 4, 7, 5, 1}, BandCountCase{"1", 5, 1, 0, 0, Silver},
                    BandCountCase{"10", 5, 1, 0, 0, Gold}, BandCountCase{"100", 6, 1, 0, 0, 0},
                    BandCountCase{"99G", 5, 9, 9, 0, 8}, BandCountCase{"0", 5, 0, 0, 0, 0},
                    BandCountCase{"0,0", 6, 0, 0, 0, 0},
                    BandCountCase{"4k7 \u00B1 5 %", 5, 4, 7, 0, 1, 4},
                    BandCountCase{"4k7 \u00B1 20 %", 6, 4, 7, 0, 1, 0},
                    BandCountCase{"4,75k \u00B1 0,1 %", 6, 4, 7, 5, 1, 7}),
    [](const testing::TestParamInfo<BandCountCase> &info) { return std::to_string(info.index); });

struct BandCountRefusal {
    std::string text;
    int bandCount;
    std::string refusal;
};

void PrintTo(const BandCountRefusal &c, std::ostream *os) {
    *os << '"' << c.text.substr(0, 40) << "\" at " << c.bandCount << " bands";
}

class PastedForBandsRefusal : public testing::TestWithParam<BandCountRefusal> {};

TEST_P(PastedForBandsRefusal, NamesTheNearestThatFiveBandsShow) {
    const PastedValue pasted = ReadPastedValue(GetParam().text, ",", GetParam().bandCount);
    EXPECT_FALSE(pasted.reading);
    EXPECT_EQ(pasted.refusal, GetParam().refusal);
}

const std::string TooLarge =
    "M\u00E1s de 999 G\u03A9 no cabe en las bandas; el m\u00E1s cercano: 999 G\u03A9";
const std::string FourDigits = " necesita cuatro cifras; el m\u00E1s cercano: ";
const std::string BelowAHundredth =
    " necesita una fracci\u00F3n de cent\u00E9sima de ohmio; el m\u00E1s cercano: ";

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedForBandsRefusal,
    testing::Values(
        BandCountRefusal{"4,751k", 4, "4,751 k\u03A9" + FourDigits + "4,75 k\u03A9"},
        BandCountRefusal{"4,751k", 5, "4,751 k\u03A9" + FourDigits + "4,75 k\u03A9"},
        BandCountRefusal{"4756", 6, "4,756 k\u03A9" + FourDigits + "4,76 k\u03A9"},
        // A tie goes down.
        BandCountRefusal{"4755", 4, "4,755 k\u03A9" + FourDigits + "4,75 k\u03A9"},
        BandCountRefusal{"9995", 4, "9,995 k\u03A9" + FourDigits + "9,99 k\u03A9"},
        BandCountRefusal{"9996", 4, "9,996 k\u03A9" + FourDigits + "10 k\u03A9"},
        BandCountRefusal{"1,234", 5, "1,234 \u03A9" + FourDigits + "1,23 \u03A9"},
        BandCountRefusal{"1000G", 4, TooLarge},
        BandCountRefusal{"1T", 4,
                         "El texto pegado no es un valor "
                         "de resistencia"},
        BandCountRefusal{std::string(300, '9'), 5, TooLarge},
        BandCountRefusal{"999,5G", 4, "999,5 G\u03A9" + FourDigits + "999 G\u03A9"},
        BandCountRefusal{"999,6G", 5, "999,6 G\u03A9" + FourDigits + "999 G\u03A9"},
        BandCountRefusal{"0,125", 4, "0,125 \u03A9" + BelowAHundredth + "0,12 \u03A9"},
        BandCountRefusal{"0,126", 5, "0,126 \u03A9" + BelowAHundredth + "0,13 \u03A9"},
        BandCountRefusal{"0,005", 4, "0,005 \u03A9" + BelowAHundredth + "0 \u03A9"},
        BandCountRefusal{"0,0051", 4, "0,0051 \u03A9" + BelowAHundredth + "0,01 \u03A9"},
        BandCountRefusal{"0,0004", 6, "0,0004 \u03A9" + BelowAHundredth + "0 \u03A9"},
        BandCountRefusal{"0,995", 4, "0,995 \u03A9" + BelowAHundredth + "0,99 \u03A9"},
        BandCountRefusal{"0,996", 4, "0,996 \u03A9" + BelowAHundredth + "1 \u03A9"},
        BandCountRefusal{"4k7 \u00B1 0,3 %", 4, "\u00B1 0,3 % no es una tolerancia de la lista"},
        BandCountRefusal{"4k7 \u00B1 3 %", 5, "\u00B1 3 % no es una tolerancia de la lista"},
        BandCountRefusal{"4k7 \u00B1 0,333 %", 4, NotOne},
        BandCountRefusal{"4k7 \u00B1 ,5 %", 4, NotOne},
        BandCountRefusal{"4k7 \u00B1 0,5,0 %", 5, NotOne},
        BandCountRefusal{"4k7 \u00B1 0,5 %%", 5, NotOne}, BandCountRefusal{"-0,47", 5, NotOne},
        BandCountRefusal{"", 5, NotOne}, BandCountRefusal{std::string(1 << 20, '7'), 5, NotOne}),
    [](const testing::TestParamInfo<BandCountRefusal> &info) {
        return std::to_string(info.index);
    });

TEST(PastedValue, FourBandsAloneOfferNoFractionalTolerance) {
    EXPECT_EQ(ReadPastedValue("4k7 \u00B1 0,5 %", ",").refusal, NotOne);
    EXPECT_EQ(ReadPastedValue("4,75k", ",").refusal,
              "4,75 k\u03A9 necesita tres cifras; el m\u00E1s cercano: 4,7 k\u03A9");
}

TEST(PastedValue, FiveBandRefusalsWriteTheGivenSeparator) {
    EXPECT_EQ(ReadPastedValue("4,751k", ".", 4).refusal,
              "4.751 k\u03A9" + FourDigits + "4.75 k\u03A9");
    EXPECT_EQ(ReadPastedValue("4k7 \u00B1 0,3 %", ".", 5).refusal,
              "\u00B1 0.3 % no es una tolerancia de la lista");
}

// Every value that five bands show, written as the value label writes it, pastes back as the
// same digits and multiplier, or as the same value where a leading black band could be dropped.
TEST(PastedValue, EveryFiveBandValuePastesBackAsItself) {
    for (int number = 0; number <= 999; ++number)
        for (int power = -2; power <= 9; ++power) {
            const double value =
                power < 0 ? number / std::pow(10.0, -power) : number * std::pow(10.0, power);
            const std::string text = ValueText(value, ",");
            const PastedValue pasted = ReadPastedValue(text, ",", 5);
            ASSERT_TRUE(pasted.reading) << text << ": " << pasted.refusal;
            const BandReading &r = *pasted.reading;
            ASSERT_TRUE(r.third.has_value()) << text;
            const int multiplier = r.zeros == Gold ? -1 : r.zeros == Silver ? -2 : r.zeros;
            const int pastedNumber = r.first * 100 + r.second * 10 + *r.third;
            const double again = multiplier < 0 ? pastedNumber / std::pow(10.0, -multiplier)
                                                : pastedNumber * std::pow(10.0, multiplier);
            ASSERT_EQ(again, value) << text;
            if (number >= 100 || (power == -2 && number > 0)) {
                ASSERT_EQ(pastedNumber * 100 + multiplier, number * 100 + power) << text;
            }
        }
}

} // namespace
} // namespace colorcode
