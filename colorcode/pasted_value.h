// Reads a pasted text as a resistance and finds the list positions that show it, or says in one
// short line why the bands cannot. Pure: any text, of any length or content, is safe to give.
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

// Accepts, ignoring case and blanks: "4700", "4,7k", "4.7 k", "2M2", "4K7", "47R", "4R7", "R47",
// a trailing "Ω", "ohm" or "ohms", and a tolerance after "±" or "+/-" ("4700 Ω ± 5 %"), which
// must be one the tolerance list offers. The bands show 0 to 9 Ω and two significant digits from
// 10 Ω to 99 GΩ; a value that needs more names the nearest one that fits (ties go down).
// The separator is the one the refusal writes its numbers with.
PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator);

// The same for a window that shows bandCount bands now, and may show five. With four, a value or
// tolerance that four bands show is read for four; any other is read for five: three digits and a
// multiplier from × 0,01 to × 10^9, so 0,01 Ω to 999 GΩ, and the tolerance list's fractional
// percents ("± 0,5 %", "+/- 0.25%"). With five or six every reading is for five. A value that
// needs more names the nearest one that fits (ties go down).
PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator,
                            int bandCount);

} // namespace colorcode
