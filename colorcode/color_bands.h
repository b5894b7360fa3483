// The constant colour tables behind the four lists, and look-ups by list position.
// Knows nothing of windows or locales; a position outside a table yields no result, never a guess.
#pragma once

#include "types.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace colorcode {

struct Tolerance {
    std::string_view text; // what OK shows
    int percent;
};

struct ColorBand {
    std::string_view entryText; // what the list shows, trailing blanks included
    ColorValue color;
    std::optional<Tolerance> tolerance; // only in the tolerance table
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

using BandTable = std::span<const ColorBand>;

// The entry texts of a table in row order: what a list is filled with.
std::vector<std::string_view> EntryTexts(BandTable table);

std::optional<ColorValue> BandColorFor(BandTable table, ListPosition position);

std::optional<std::string_view> ToleranceTextFor(ListPosition position);

// The tolerance whose text is exactly this one, if any: what a shown tolerance text stands for.
std::optional<Tolerance> ToleranceShownAs(std::string_view text);

} // namespace colorcode
