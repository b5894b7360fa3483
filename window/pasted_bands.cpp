#include "pasted_bands.h"

#include "band_lists.h"

#include <algorithm>

namespace window {

using namespace colorcode;

namespace {

// The fewest bands whose lists hold this many significant digits.
int FewestBandsFor(int significantDigits) {
    int bandCount = 4;
    while (BandListsFor(bandCount)->significantDigits < significantDigits)
        ++bandCount;
    return bandCount;
}

int BandCountFor(const BandReading &reading, int shown) {
    if (reading.coefficient)
        return 6;
    if (reading.third)
        return std::max(shown, FewestBandsFor(3));
    return shown;
}

} // namespace

PastedBands ReadPastedBands(std::string_view text, std::string_view decimalSeparator,
                            int shownBandCount) {
    PastedValue pasted = ReadPastedValue(text, decimalSeparator, shownBandCount);
    if (!pasted.reading)
        return {shownBandCount, std::nullopt, pasted.refusal};
    const int bandCount = BandCountFor(*pasted.reading, shownBandCount);
    // Read again for the lists that show it: a coefficient pasted into four bands is shown with
    // the three digits of six.
    if (bandCount != shownBandCount)
        pasted = ReadPastedValue(text, decimalSeparator, bandCount);
    if (!pasted.reading)
        return {shownBandCount, std::nullopt, pasted.refusal};
    return {bandCount, pasted.reading, {}};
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
