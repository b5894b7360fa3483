#include "pasted_value.h"

#include "band_reading.h"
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
                    ReadCase{"47\u2126", 4, 7, 0}, ReadCase{"  100 k ", 1, 0, 4},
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
const std::string CannotRead = "no s\u00E9 leer ";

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
        RefusalCase{"R", NotOne}, RefusalCase{"\u03A9", NotOne},
        RefusalCase{"4,7,0", CannotRead + "\u00AB4,7,0\u00BB"},
        RefusalCase{"4.7.0", CannotRead + "\u00AB4.7.0\u00BB"},
        RefusalCase{"4k7k", CannotRead + "\u00AB4k7k\u00BB"},
        RefusalCase{"R47k", CannotRead + "\u00ABR47k\u00BB"},
        RefusalCase{"-4700", CannotRead + "\u00AB-4700\u00BB"},
        RefusalCase{"4700x", CannotRead + "\u00AB4700x\u00BB"},
        RefusalCase{"1e3", CannotRead + "\u00AB1e3\u00BB"}, RefusalCase{"NaN", NotOne},
        RefusalCase{"nan", NotOne}, RefusalCase{"Infinity", NotOne}, RefusalCase{"inf", NotOne},
        RefusalCase{std::string("47\0"
                                "00",
                                5),
                    CannotRead + "\u00AB47\uFFFD00\u00BB"},
        RefusalCase{"\x01\x02", NotOne}, RefusalCase{"\u0664\u0667", NotOne},
        RefusalCase{"\xff\xfe", NotOne}, RefusalCase{"\u00B1 5 %", NotOne},
        RefusalCase{"4700 \u00B1", CannotRead + "\u00AB\u00B1\u00BB"},
        RefusalCase{"4700 \u00B1 5000 %", "\u00B1 5000 % no es una tolerancia de la lista"},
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
    int tolerance = -1;   // none given
    int coefficient = -1; // none given
};

void PrintTo(const BandCountCase &c, std::ostream *os) {
    *os << '"' << c.text << "\" at " << c.bandCount << " bands";
}

class PastedForBands : public testing::TestWithParam<BandCountCase> {};

// Four bands where they show the value, five where its digits need them, six for a coefficient.
TEST_P(PastedForBands, ReadsTheBandsTheTextNeeds) {
    const BandCountCase &c = GetParam();
    const PastedValue pasted = ReadPastedValue(c.text, ",", c.bandCount);
    ASSERT_TRUE(pasted.reading) << pasted.refusal;
    EXPECT_EQ(pasted.reading->first, c.first);
    EXPECT_EQ(pasted.reading->second, c.second);
    EXPECT_EQ(pasted.reading->third.value_or(Four), c.third);
    EXPECT_EQ(pasted.reading->zeros, c.multiplier);
    EXPECT_EQ(pasted.reading->tolerance.value_or(-1), c.tolerance);
    EXPECT_EQ(pasted.reading->coefficient.value_or(-1), c.coefficient);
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
        BandCountRefusal{"1T", 4, CannotRead + "\u00AB1T\u00BB"},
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
        BandCountRefusal{"4k7 \u00B1 0,333 %", 4,
                         "\u00AB\u00B1 0,333 %\u00BB no es una tolerancia de la lista"},
        BandCountRefusal{"4k7 \u00B1 0,5,0 %", 5, CannotRead + "\u00AB\u00B1 0,5,0\u00BB"},
        BandCountRefusal{"4k7 \u00B1 0,5 %%", 5, CannotRead + "\u00AB\u00B1 0,5 %%\u00BB"},
        BandCountRefusal{"-0,47", 5, CannotRead + "\u00AB-0,47\u00BB"},
        BandCountRefusal{"", 5, NotOne}, BandCountRefusal{std::string(1 << 20, '7'), 5, NotOne}),
    [](const testing::TestParamInfo<BandCountRefusal> &info) {
        return std::to_string(info.index);
    });

TEST(PastedValue, FourBandsAloneOfferNoFractionalToleranceNorCoefficient) {
    EXPECT_EQ(ReadPastedValue("4k7 \u00B1 0,5 %", ",").refusal,
              "\u00B1 0,5 % no es una tolerancia de la lista");
    EXPECT_EQ(ReadPastedValue("4k7 50 ppm/K", ",").refusal,
              "\u00AB50 ppm/K\u00BB: cuatro bandas no muestran el coeficiente de temperatura");
    EXPECT_EQ(ReadPastedValue("4,75k", ",").refusal,
              "4,75 k\u03A9 necesita tres cifras; el m\u00E1s cercano: 4,7 k\u03A9");
}

TEST(PastedValue, FiveBandRefusalsWriteTheGivenSeparator) {
    EXPECT_EQ(ReadPastedValue("4,751k", ".", 4).refusal,
              "4.751 k\u03A9" + FourDigits + "4.75 k\u03A9");
    EXPECT_EQ(ReadPastedValue("4k7 \u00B1 0,3 %", ".", 5).refusal,
              "\u00B1 0.3 % no es una tolerancia de la lista");
}

// The coefficient list runs black 250, brown 100, red 50, orange 15, yellow 25, green 20, blue
// 10, violet 5, grey 1 ppm/K; the tolerance list black 20, brown 1, red 2, silver 10, gold 5 %.
INSTANTIATE_TEST_SUITE_P(
    WithACoefficient, PastedForBands,
    testing::Values(
        // A bill of materials' line: brown black black red brown brown.
        BandCountCase{"10k 0603 1% 100ppm", 4, 1, 0, 0, 2, 1, 1},
        BandCountCase{"10k 0603 1% 100ppm", 5, 1, 0, 0, 2, 1, 1},
        BandCountCase{"10k 0603 1% 100ppm", 6, 1, 0, 0, 2, 1, 1},
        // What Copiar writes for six bands, pasted with four shown.
        BandCountCase{"47000 \u03A9 \u00B1 10 % 250 ppm/K", 4, 4, 7, 0, 2, 3, 0},
        BandCountCase{"4750 \u03A9 \u00B1 1 % 50 ppm/K", 4, 4, 7, 5, 1, 1, 2},
        BandCountCase{"0,47 \u03A9 \u00B1 0,5 % 1 ppm/K", 5, 0, 4, 7, Silver, 5, 8},
        BandCountCase{"4,7 k\u03A9 \u00B1 1 % 100 ppm/K", 4, 4, 7, 0, 1, 1, 1},
        BandCountCase{"4k7 15ppm/\u00B0C", 4, 4, 7, 0, 1, -1, 3},
        BandCountCase{"R =  0 \u03A9 \u00B1 20 % 25 ppm/K", 4, 0, 0, 0, 0, 0, 4}),
    [](const testing::TestParamInfo<BandCountCase> &info) { return std::to_string(info.index); });

// Each reason a pasted text has no reading, in the words the window shows.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PastedForBandsRefusal,
    testing::Values(
        // What it cannot place, quoted.
        BandCountRefusal{"0.25X", 4, CannotRead + "\u00AB0.25X\u00BB"},
        BandCountRefusal{"1k 0.25X 1%", 4, CannotRead + "\u00AB0.25X\u00BB"},
        BandCountRefusal{"1k 10 kg", 4, CannotRead + "\u00AB10 kg\u00BB"},
        BandCountRefusal{"4K7J", 4, CannotRead + "\u00AB4K7J\u00BB"},
        BandCountRefusal{"4k7 resistance", 4, CannotRead + "\u00ABresistance\u00BB"},
        BandCountRefusal{"resistors 4k7", 4, CannotRead + "\u00ABresistors\u00BB"},
        BandCountRefusal{"1k (0603)", 4, CannotRead + "\u00AB(0603)\u00BB"},
        BandCountRefusal{"1k 1/4", 4, CannotRead + "\u00AB1/4\u00BB"},
        BandCountRefusal{"1k 1MW", 4, CannotRead + "\u00AB1MW\u00BB"},
        BandCountRefusal{"1k 5% \x01", 4, CannotRead + "\u00AB\uFFFD\u00BB"},
        BandCountRefusal{"1k \xC3(", 4, CannotRead + "\u00AB\uFFFD(\u00BB"},
        BandCountRefusal{"1k " + std::string(40, 'x'), 4,
                         CannotRead + "\u00AB" + std::string(24, 'x') + "\u2026\u00BB"},
        // A lone "m" is milli to some and mega to others.
        BandCountRefusal{"100m", 4, "\u00AB100m\u00BB: una m sin \u03A9 puede ser mili o mega"},
        BandCountRefusal{"4m7 5%", 4, "\u00AB4m7\u00BB: una m sin \u03A9 puede ser mili o mega"},
        BandCountRefusal{"100 m", 6, "\u00AB100 m\u00BB: una m sin \u03A9 puede ser mili o mega"},
        // A package size with no value.
        BandCountRefusal{"0603", 4,
                         "\u00AB0603\u00BB es un tama\u00F1o de encapsulado, no un valor"},
        BandCountRefusal{"SMD 1206 1%", 5,
                         "\u00AB1206\u00BB es un tama\u00F1o de encapsulado, no un valor"},
        BandCountRefusal{"2512", 5,
                         "\u00AB2512\u00BB es un tama\u00F1o de encapsulado, no un valor"},
        BandCountRefusal{"1210 2010", 5,
                         "\u00AB1210\u00BB es un tama\u00F1o de encapsulado, no un valor"},
        BandCountRefusal{"0805 0603", 4,
                         "\u00AB0805\u00BB es un tama\u00F1o de encapsulado, no un valor"},
        // Two of one thing.
        BandCountRefusal{"4k7 10k", 4, "\u00AB4k7\u00BB y \u00AB10k\u00BB son dos valores"},
        BandCountRefusal{"1 0 0 k", 4, "\u00AB1\u00BB y \u00AB0\u00BB son dos valores"},
        BandCountRefusal{"4\u00A0700", 4, "\u00AB4\u00BB y \u00AB700\u00BB son dos valores"},
        BandCountRefusal{"4k7 5% \u00B1 1 %", 4,
                         "\u00AB5%\u00BB y \u00AB\u00B1 1 %\u00BB son dos tolerancias"},
        BandCountRefusal{"4k7 50ppm 100 ppm/K", 4,
                         "\u00AB50ppm\u00BB y \u00AB100 ppm/K\u00BB son dos coeficientes de "
                         "temperatura"},
        // No value at all.
        BandCountRefusal{"1% 100ppm", 4, NotOne}, BandCountRefusal{"1/4 W", 4, NotOne},
        BandCountRefusal{"resistor", 4, NotOne}, BandCountRefusal{"R = ", 4, NotOne},
        // What no band shows.
        BandCountRefusal{"4k7 3%", 4, "\u00B1 3 % no es una tolerancia de la lista"},
        BandCountRefusal{"4k7 0%", 6, "\u00B1 0 % no es una tolerancia de la lista"},
        BandCountRefusal{"4k7 200 ppm/K", 4,
                         "200 ppm/K no es un coeficiente de temperatura de la lista"},
        BandCountRefusal{"4k7 2.5ppm", 4,
                         "\u00AB2.5ppm\u00BB no es un coeficiente de temperatura de la lista"},
        BandCountRefusal{"4,751k 100ppm", 4, "4,751 k\u03A9" + FourDigits + "4,75 k\u03A9"},
        BandCountRefusal{"4m7\u03A9", 4, "0,0047 \u03A9" + BelowAHundredth + "0 \u03A9"},
        BandCountRefusal{"5 m\u03A9 1%", 4, "0,005 \u03A9" + BelowAHundredth + "0 \u03A9"},
        BandCountRefusal{"1T", 6, CannotRead + "\u00AB1T\u00BB"}),
    [](const testing::TestParamInfo<BandCountRefusal> &info) {
        return std::to_string(info.index);
    });

// "X mΩ" is X thousandths of an ohm: every value five bands show, written in milliohms, reads as
// that value, never as a million times it.
TEST(PastedValue, MilliohmsAreThousandthsOfAnOhm) {
    for (int number = 1; number <= 999; ++number)
        for (int power = -2; power <= 9; ++power) {
            const double ohms =
                power < 0 ? number / std::pow(10.0, -power) : number * std::pow(10.0, power);
            for (std::string_view unit : {" m\u03A9", "mohm", " mOhms"}) {
                const std::string text =
                    ValueText(number * std::pow(10.0, power + 3), ",") + std::string(unit);
                const PastedValue pasted = ReadPastedValue(text, ",", 5);
                ASSERT_TRUE(pasted.reading) << text << ": " << pasted.refusal;
                const BandReading &r = *pasted.reading;
                const ListPosition digits[] = {r.first, r.second, *r.third};
                ASSERT_EQ(ResistanceValue(*BandListsFor(5), digits, r.zeros), ohms) << text;
            }
        }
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
