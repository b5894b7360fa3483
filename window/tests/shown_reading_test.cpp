// What the reading aids make of the result panel, on plain data: Copiar's text, the words screen
// readers hear and when, and the tooltip. The texts are the panel's own, as OK writes them.
#include "shown_reading.h"

#include <gtest/gtest.h>

namespace window {
namespace {

using Value = ShownReading::Value;
using colorcode::DigitBands;
using colorcode::ExtendedToleranceBands;
using colorcode::TemperatureCoefficientBands;
using colorcode::ToleranceBands;

ShownReading Result(double ohms, const char *number, const colorcode::ColorBand &tolerance,
                    const char *toleranceText) {
    return {.value = Value::Result,
            .ohms = ohms,
            .number = number,
            .tolerance = tolerance.tolerance,
            .toleranceText = toleranceText};
}

ShownReading WithCoefficient(ShownReading shown, const colorcode::ColorBand &coefficient) {
    shown.coefficient = coefficient.coefficient;
    return shown;
}

ShownReading Preview(ShownReading shown, double ohms, const char *number) {
    shown.value = Value::Preview;
    shown.ohms = ohms;
    shown.number = number;
    return shown;
}

const ShownReading Nothing{};
// Four bands: amari, violet, rojo, or.
const ShownReading FourSevenHundred = Result(4700, "4700", ToleranceBands[4], "\u00B1 5 %");
// Six bands: amari, violet, negr, naranj, plata, negr.
const ShownReading SixBands = WithCoefficient(
    Result(47000, "47000", ToleranceBands[3], "\u00B1 10 %"), TemperatureCoefficientBands[0]);

TEST(ShownReading, TheValueLabelShowsNothingTheBareNumberOrTheResult) {
    EXPECT_EQ(ValueLabelText(Nothing), "");
    EXPECT_EQ(ValueLabelText(Preview(Nothing, -10, "-10")), "-10");
    EXPECT_EQ(ValueLabelText(FourSevenHundred), "R =  4700");
    EXPECT_EQ(CoefficientLineText(FourSevenHundred), "");
    EXPECT_EQ(CoefficientLineText(SixBands), "250 ppm/K");
}

TEST(ShownReading, CopiarWritesTheValueWithItsUnitToleranceAndCoefficient) {
    struct Row {
        const char *name;
        ShownReading shown;
        const char *copied;
    };
    const Row rows[] = {
        {"nothing shown: nothing copied", Nothing, ""},
        {"a four-band reading", FourSevenHundred, "4700 \u03A9 \u00B1 5 %"},
        {"six bands add the coefficient", SixBands, "47000 \u03A9 \u00B1 10 % 250 ppm/K"},
        {"a fraction in the user's separator",
         Result(0.47, "0,47", ExtendedToleranceBands[5], "\u00B1 0,5 %"),
         "0,47 \u03A9 \u00B1 0,5 %"},
        {"a preview keeps the tolerance OK wrote", Preview(FourSevenHundred, 1700, "1700"),
         "1700 \u03A9 \u00B1 5 %"},
        {"a preview before any OK", Preview(Nothing, 33, "33"), "33 \u03A9"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(CopyText(row.shown), row.copied) << row.name;
}

TEST(ShownReading, ScreenReadersHearThePanelsWordsAfterAnOkThatChangedIt) {
    EXPECT_EQ(PanelWords(FourSevenHundred), "R =  4700 \u03A9 \u00B1 5 %");
    EXPECT_EQ(PanelWords(SixBands), "R =  47000 \u03A9 \u00B1 10 % 250 ppm/K");
    struct Row {
        const char *name;
        ShownReading before, after;
        bool announced;
    };
    const Row rows[] = {
        {"the first reading", Nothing, FourSevenHundred, true},
        {"OK again writes the same", FourSevenHundred, FourSevenHundred, false},
        {"after a preview of the same number", Preview(FourSevenHundred, 4700, "4700"),
         FourSevenHundred, true},
        {"another tolerance", FourSevenHundred,
         Result(4700, "4700", ToleranceBands[1], "\u00B1 1 %"), true},
        {"another coefficient", SixBands, WithCoefficient(SixBands, TemperatureCoefficientBands[2]),
         true},
        {"a preview is no result", Nothing, Preview(Nothing, 33, "33"), false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(AnnouncedAfterOk(row.before, row.after), row.announced) << row.name;
}

TEST(ShownReading, TheTooltipDescribesTheValueItsRangeAndItsSeries) {
    struct Row {
        const char *name;
        ShownReading shown;
        int significantDigits;
        const char *separator;
        const char *tip;
    };
    const Row rows[] = {
        {"nothing shown", Nothing, 2, ",", ""},
        {"4,7 kΩ at 5 %", FourSevenHundred, 2, ",",
         "4,7 k\u03A9\nde 4465 \u03A9 a 4935 \u03A9\nserie E6 (tambi\u00E9n E12 y E24)"},
        {"a preview without a tolerance", Preview(Nothing, 4700, "4700"), 2, ".",
         "4.7 k\u03A9\nserie E6 (tambi\u00E9n E12 y E24)"},
        {"three digits name the series of three",
         Result(4750, "4750", ToleranceBands[1], "\u00B1 1 %"), 3, ".",
         "4.75 k\u03A9\nde 4702.5 \u03A9 a 4797.5 \u03A9\nserie E96 (tambi\u00E9n E192)"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TooltipText(row.shown, row.significantDigits, row.separator), row.tip)
            << row.name;
}

} // namespace
} // namespace window
