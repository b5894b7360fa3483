#include "pasted_bands.h"

#include "band_lists.h"

#include <algorithm>

namespace window {

using namespace colorcode;

namespace {

// The fewest bands whose lists show what the reading holds.
int FewestBandsFor(const BandReading &reading) {
    int bandCount = 4;
    for (;; ++bandCount) {
        const BandLists lists = *BandListsFor(bandCount);
        if ((!reading.third || lists.significantDigits >= 3) &&
            (!reading.coefficient || !lists.coefficient.empty()))
            return bandCount;
    }
}

int BandCountFor(const BandReading &reading, int shown) {
    return reading.third ? std::max(shown, FewestBandsFor(reading)) : shown;
}

} // namespace

PastedBands ReadPastedBands(std::string_view text, std::string_view decimalSeparator,
                            int shownBandCount) {
    PastedValue pasted = ReadPastedValue(text, decimalSeparator, shownBandCount);
    if (!pasted.reading)
        return {shownBandCount, std::nullopt, pasted.refusal};
    // The reader already gives a reading that needs more bands than are shown for those bands.
    return {BandCountFor(*pasted.reading, shownBandCount), pasted.reading, {}};
}

std::optional<ListPosition> PastedPosition(BandRole role, const BandReading &reading) {
    switch (role) {
    case BandRole::FirstDigit:
        return reading.first;
    case BandRole::SecondDigit:
        return reading.second;
    case BandRole::ThirdDigit:
        return reading.third;
    case BandRole::Multiplier:
        return reading.zeros;
    case BandRole::Tolerance:
        return reading.tolerance;
    case BandRole::Coefficient:
        return reading.coefficient;
    }
    return std::nullopt;
}

} // namespace window
