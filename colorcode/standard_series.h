// Which of the standard series of preferred values (IEC 60063: E6 to E192) hold a resistance, as
// one line for the result's tooltip. Pure; takes the decimal separator and reads no locale.
#pragma once

#include <string>
#include <string_view>

namespace colorcode {

// "serie E6 (también E12 y E24)", "serie E12 (también E24)", "serie E24", or, for a value in
// none of them, "no normalizado; E24 más cercano: 4,7 kΩ" (of two as near, the larger).
std::string StandardSeriesText(double ohms, std::string_view decimalSeparator);

// The same for a reading of 2 or 3 significant digits. With three the series of three digits
// count too, and the nearest is from the densest: "serie E96 (también E192)", "serie E6 (también
// E12, E24 y E192)", "no normalizado; E192 más cercano: 4,75 kΩ".
std::string StandardSeriesText(double ohms, std::string_view decimalSeparator,
                               int significantDigits);

} // namespace colorcode
