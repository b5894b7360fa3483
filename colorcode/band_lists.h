// Which table fills each list of a four-, five- or six-band resistor, and what a multiplier
// list's position stands for. Constant data and pure look-ups; four bands are the described lists.
#pragma once

#include "color_bands.h"

#include <optional>

namespace colorcode {

struct BandLists {
    int bandCount;
    int significantDigits; // the digit lists, each filled from DigitBands: 2, or 3 from five bands
    BandTable multiplier;
    BandTable tolerance;
    BandTable coefficient; // empty below six bands
};

// None for a band count other than 4, 5 or 6.
std::optional<BandLists> BandListsFor(int bandCount);

// The power of ten at a multiplier list's position: the number of zeros for rows 0 to 9, -1 for
// gold and -2 for silver; none outside the list.
std::optional<int> MultiplierPower(BandTable multiplier, ListPosition position);

// The position of a power of ten from -2 to 9 in the five- and six-band multiplier list.
std::optional<ListPosition> MultiplierPositionFor(int power);

} // namespace colorcode
