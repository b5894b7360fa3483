#include "band_name.h"

#include "band_reading.h"
#include "value_text.h"

#include <cmath>

namespace window {

using namespace colorcode;

namespace {

// Runs of blanks read as one, and none at either end: "2a   cifra  " is "2a cifra".
std::string Simplified(std::string_view text) {
    std::string simple;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ') {
            blank = !simple.empty();
            continue;
        }
        if (blank)
            simple += ' ';
        simple += c;
        blank = false;
    }
    return simple;
}

// The digit, the number of zeros (four bands) or the factor (more), the tolerance or the
// temperature coefficient.
std::string Meaning(BandRole role, const BandLists &lists, ListPosition position,
                    std::string_view separator) {
    switch (role) {
    case BandRole::Tolerance:
        return ToleranceTextFor(lists, position, separator).value_or("");
    case BandRole::Coefficient:
        return std::string(CoefficientTextFor(position).value_or(""));
    case BandRole::Multiplier:
        if (const auto power = MultiplierPower(lists.multiplier, position);
            power && lists.bandCount > 4)
            return "\u00D7 " + ValueText(std::pow(10.0, *power), separator);
        break;
    case BandRole::FirstDigit:
    case BandRole::SecondDigit:
    case BandRole::ThirdDigit:
        break;
    }
    return std::to_string(position);
}

} // namespace

std::string BandName(std::string_view caption, BandRole role, int bandCount, ListPosition position,
                     std::string_view decimalSeparator) {
    const auto lists = BandListsFor(bandCount);
    const auto row = lists ? RowAt(TableFor(role, *lists), position) : std::nullopt;
    if (!row)
        return Simplified(caption);
    return Simplified(caption) + ": " + Simplified(row->entryText) + ", " +
           Meaning(role, *lists, position, decimalSeparator);
}

std::string BandName(const FormLayout &layout, const BandControls &band, ListPosition shown,
                     std::string_view decimalSeparator) {
    return BandName(FindControl(layout, band.caption)->text, band.role, layout.bandCount, shown,
                    decimalSeparator);
}

} // namespace window
