// One number of a pasted text with what its unit makes it: a resistance ("4,7 kΩ", "4K7", "1MEG",
// "100 mΩ"), a tolerance ("± 5 %", "1%"), a temperature coefficient ("50 ppm/K"), a power rating
// ("0.25W", "1/4 W") or a number alone ("4700", or a package size such as "0603").
#pragma once

#include "exact_decimal.h"
#include "text_cursor.h"

#include <optional>
#include <string_view>

namespace colorcode {

enum class QuantityKind {
    Resistance,      // in ohms
    Number,          // no unit: ohms, unless it is a package size
    Percent,         // a tolerance
    PartsPerMillion, // a temperature coefficient, per kelvin
    Watts,           // a power rating; its number is not kept
    MilliOrMega,     // a lone "m", which people write for milli and for mega alike
};

struct Quantity {
    QuantityKind kind;
    Decimal number;
    std::string_view written; // the piece as pasted, for messages
};

// Reads the quantity that starts at the cursor and moves past it; none, with the cursor where it
// was, where no number starts. What follows it is left for the caller to judge.
std::optional<Quantity> ReadQuantity(TextCursor &cursor);

} // namespace colorcode
