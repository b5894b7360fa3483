// What a pasted text lays out: the band count the window shows it with and each list's position,
// or the reader's refusal. Pure; Form1's Pegar valor handler applies it.
#pragma once

#include "form_description.h"
#include "pasted_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace window {

struct PastedBands {
    int bandCount = 0;
    std::optional<colorcode::BandReading> reading; // read for bandCount's lists
    std::string refusal;                           // why there is no reading
};

// A temperature coefficient shows with six bands; three significant digits with five, unless six
// are shown; any other reading with the bands shown.
PastedBands ReadPastedBands(std::string_view text, std::string_view decimalSeparator,
                            int shownBandCount);

// A reading's position for a band's list; none for a list the paste leaves as it is (the
// tolerance or the coefficient when the text gave none).
std::optional<colorcode::ListPosition> PastedPosition(BandRole role,
                                                      const colorcode::BandReading &reading);

} // namespace window
