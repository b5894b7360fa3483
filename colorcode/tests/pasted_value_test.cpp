#include "pasted_value.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace colorcode
