// Which list chooses which band of the drawn resistor, and which table fills that list: what the
// reading aids need to tell an entry's or a band's colour by name.
#pragma once

#include "color_bands.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace window::win32 {

struct DrawnBand {
    std::string_view band;
    std::string_view list;
    colorcode::BandTable table;
};

inline constexpr std::array<DrawnBand, 4> DrawnBands{{
    {"Label3", "CB1", colorcode::DigitBands},
    {"Label4", "CB2", colorcode::DigitBands},
    {"Label5", "CB3", colorcode::DigitBands},
    {"Label6", "CB4", colorcode::ToleranceBands},
}};

// The band this list chooses; nullptr for another control.
inline const DrawnBand *DrawnBandChosenBy(std::string_view list) {
    const auto found = std::ranges::find(DrawnBands, list, &DrawnBand::list);
    return found == DrawnBands.end() ? nullptr : &*found;
}

} // namespace window::win32
