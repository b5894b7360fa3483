// Reads a pasted text as a resistance and finds the list positions that show it, or says in one
// short line why the bands cannot. Pure: any text, of any length or bytes, is safe to give.
#pragma once

#include "types.h"

#include <optional>
#include <string>
#include <string_view>

namespace colorcode {

struct BandReading {
    // zeros is the multiplier list's position: with five bands 10 is gold (× 0,1), 11 silver.
    ListPosition first, second, zeros;
    std::optional<ListPosition> tolerance;     // only when the text gave one
    std::optional<ListPosition> third;         // the third digit: a reading for five or six bands
    std::optional<ListPosition> coefficient{}; // only when the text gave one: six bands show it
};

struct PastedValue {
    std::optional<BandReading> reading;
    std::string refusal; // why there is no reading: one line, in the window's language
};

// What a pasted line gives the bands (pasted_line.h reads the forms): the value in ohms ("4700",
// "4,7 kΩ", "4K7", "R47", "1MEG", "100 mΩ"), a tolerance ("± 5 %", "1%"), a temperature
// coefficient ("50 ppm/K"); words, package sizes and power ratings beside them are left aside.
// This one reads for four bands alone: 0 to 9 Ω and two significant digits from 10 Ω to 99 GΩ,
// the four-band tolerances and no coefficient. A value that needs more names the nearest one that
// fits (ties go down). The separator is the one the refusal writes its numbers with.
PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator);

// The same for a window that shows bandCount bands now. With four, a value and tolerance that four
// bands show are read for four; any other for five: three digits and a multiplier from × 0,01 to
// × 10^9, so 0,01 Ω to 999 GΩ, and the precision tolerances ("± 0,5 %"). A coefficient makes it
// six: three digits and the coefficient's position. With five or six every reading has three
// digits. A value that needs more names the nearest one that fits (ties go down); a tolerance or
// coefficient that no list offers is named.
PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator,
                            int bandCount);

} // namespace colorcode
