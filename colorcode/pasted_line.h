// A pasted line split into what the bands show (the value, and the tolerance and temperature
// coefficient where given, each exactly as written) and what they do not, which is left aside:
// words, package sizes, power ratings. Or why the line holds no such reading.
#pragma once

#include "exact_decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace colorcode {

inline constexpr std::string_view NotAResistance = "El texto pegado no es un valor de resistencia";

struct WrittenNumber {
    Decimal number;
    std::string written; // the piece as pasted: "± 0,5 %", "50 ppm/K"
};

struct PastedLine {
    Decimal ohms;
    std::optional<WrittenNumber> percent;      // the tolerance
    std::optional<WrittenNumber> ppmPerKelvin; // the temperature coefficient
};

struct LineReading {
    std::optional<PastedLine> line;
    std::string refusal; // one line, in the window's language, when there is no line
};

// Any text of any length or bytes is safe to give; blanks of every kind separate the pieces, and
// so do a ";" and a "," before a blank. Nothing is guessed: a piece it cannot place, a lone "m",
// two values, two tolerances or two coefficients, and a line whose only number is a package size
// are refused, saying which. A size that is also a value five bands show ("1210") is the value
// when it is the line's only number.
LineReading ReadPastedLine(std::string_view text);

} // namespace colorcode
