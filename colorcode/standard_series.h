// Which of the standard series of preferred values (IEC 60063: E6, E12, E24) hold a resistance,
// as one line for the result's tooltip. Pure; takes the decimal separator and reads no locale.
#pragma once

#include <string>
#include <string_view>

namespace colorcode {

// "serie E6 (también E12 y E24)", "serie E12 (también E24)", "serie E24", or, for a value in
// none of them, "no normalizado; E24 más cercano: 4,7 kΩ" (ties go to the smaller value).
std::string StandardSeriesText(double ohms, std::string_view decimalSeparator);

} // namespace colorcode
