// The constant colour tables behind the lists of four-, five- and six-band resistors, and look-ups.
// Knows nothing of windows; a position outside a table yields no result, never a guess.
#pragma once

#include "types.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace colorcode {

struct Tolerance {
    std::string_view text; // what OK shows; a fraction is written here with a comma
    int percent;           // the whole percents: 0 for the fractional tolerances of five bands
    int hundredths = percent * 100; // the whole tolerance, exactly, in hundredths of a percent
};

// A six-band resistor's last band: how far its value may drift per kelvin.
struct TemperatureCoefficient {
    std::string_view text; // what the result panel shows
    int ppmPerKelvin;
};

struct ColorBand {
    std::string_view entryText; // what the list shows, trailing blanks included
    ColorValue color;
    std::optional<Tolerance> tolerance;                     // only in the tolerance tables
    std::optional<TemperatureCoefficient> coefficient = {}; // only in the coefficient table
};

// Shared by the first-digit, second-digit and multiplier lists: row = digit, or number of zeros.
inline constexpr std::array<ColorBand, 10> DigitBands{{
    {"negr", 0x00000000, {}},
    {"marron", 0x00000080, {}},
    {"rojo ", 0x000000FF, {}},
    {"naranj", 0x000080FF, {}},
    {"amari", 0x0000FFFF, {}},
    {"verd", 0x0000FF00, {}},
    {"azul", 0x00FF0000, {}},
    {"violet", 0x00C000C0, {}},
    {"gris", 0x00C0C0C0, {}},
    {"blanc", 0x00FFFFFF, {}},
}};

inline constexpr std::array<ColorBand, 5> ToleranceBands{{
    {"negr", 0x00000000, Tolerance{"\u00B1 20 %", 20}},
    {"marron", 0x00000080, Tolerance{"\u00B1 1 %", 1}},
    {"rojo ", 0x000000FF, Tolerance{"\u00B1 2 %", 2}},
    {"plata ", 0x00E0E0E0, Tolerance{"\u00B1 10 %", 10}},
    {"or", 0x0080C0FF, Tolerance{"\u00B1 5 %", 5}},
}};

// Five and six bands: the multiplier list adds gold (× 0,1) and silver (× 0,01) after the ten
// digit rows, in the tolerance table's colours. Rows 0 to 9 are the number of zeros, as with four.
inline constexpr std::array<ColorBand, 12> ExtendedMultiplierBands{{
    DigitBands[0],
    DigitBands[1],
    DigitBands[2],
    DigitBands[3],
    DigitBands[4],
    DigitBands[5],
    DigitBands[6],
    DigitBands[7],
    DigitBands[8],
    DigitBands[9],
    {ToleranceBands[4].entryText, ToleranceBands[4].color, {}},
    {ToleranceBands[3].entryText, ToleranceBands[3].color, {}},
}};

// Five and six bands: the described tolerances, then the precision ones in the digit colours.
inline constexpr std::array<ColorBand, 9> ExtendedToleranceBands{{
    ToleranceBands[0],
    ToleranceBands[1],
    ToleranceBands[2],
    ToleranceBands[3],
    ToleranceBands[4],
    {DigitBands[5].entryText, DigitBands[5].color, Tolerance{"\u00B1 0,5 %", 0, 50}},
    {DigitBands[6].entryText, DigitBands[6].color, Tolerance{"\u00B1 0,25 %", 0, 25}},
    {DigitBands[7].entryText, DigitBands[7].color, Tolerance{"\u00B1 0,1 %", 0, 10}},
    {DigitBands[8].entryText, DigitBands[8].color, Tolerance{"\u00B1 0,05 %", 0, 5}},
}};

// Six bands: the temperature coefficient, in the digit rows' words and colours (IEC 60062).
inline constexpr std::array<ColorBand, 9> TemperatureCoefficientBands{{
    {DigitBands[0].entryText, DigitBands[0].color, {}, TemperatureCoefficient{"250 ppm/K", 250}},
    {DigitBands[1].entryText, DigitBands[1].color, {}, TemperatureCoefficient{"100 ppm/K", 100}},
    {DigitBands[2].entryText, DigitBands[2].color, {}, TemperatureCoefficient{"50 ppm/K", 50}},
    {DigitBands[3].entryText, DigitBands[3].color, {}, TemperatureCoefficient{"15 ppm/K", 15}},
    {DigitBands[4].entryText, DigitBands[4].color, {}, TemperatureCoefficient{"25 ppm/K", 25}},
    {DigitBands[5].entryText, DigitBands[5].color, {}, TemperatureCoefficient{"20 ppm/K", 20}},
    {DigitBands[6].entryText, DigitBands[6].color, {}, TemperatureCoefficient{"10 ppm/K", 10}},
    {DigitBands[7].entryText, DigitBands[7].color, {}, TemperatureCoefficient{"5 ppm/K", 5}},
    {DigitBands[8].entryText, DigitBands[8].color, {}, TemperatureCoefficient{"1 ppm/K", 1}},
}};

using BandTable = std::span<const ColorBand>;

// The entry texts of a table in row order: what a list is filled with.
std::vector<std::string_view> EntryTexts(BandTable table);

// The row at a list's position; none outside the table.
std::optional<ColorBand> RowAt(BandTable table, ListPosition position);

std::optional<ColorValue> BandColorFor(BandTable table, ListPosition position);

std::optional<std::string_view> ToleranceTextFor(ListPosition position);

// The tolerance whose text is exactly this one, if any: what a shown tolerance text stands for.
std::optional<Tolerance> ToleranceShownAs(std::string_view text);

} // namespace colorcode
