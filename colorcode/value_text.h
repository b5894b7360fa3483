// Writes a double as the plain decimal text the value label shows, with a given decimal separator.
// Reads no global locale state: the same arguments give the same text in every process.
#pragma once

#include <string>
#include <string_view>

namespace colorcode {

// Rounds to 15 significant digits and writes the shortest plain form: no trailing zeros, no
// separator for whole values, "-" for negatives, no "+", no grouping, a leading zero below 1, and
// "0" for zero of either sign. Magnitudes from 1E-05 up to (not including) 1E+15 are written in
// full; others, which no resistor reaches, as mantissa and exponent ("1.5E+20", "2E-07"). NaN is
// "NaN" and the infinities are "Infinity" and "-Infinity". An empty separator stands for ".".
std::string ValueText(double value, std::string_view decimalSeparator);

} // namespace colorcode
