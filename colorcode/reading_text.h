// Texts that help a person read a resistance: the value with an SI prefix, and the range that a
// tolerance allows. Pure; like ValueText, it takes the decimal separator and reads no locale.
#pragma once

#include "color_bands.h"

#include <string>
#include <string_view>

namespace colorcode {

// "4,7 kΩ", "99 GΩ", "0 Ω": the largest of k, M and G that leaves a value of at least 1.
std::string SiValueText(double ohms, std::string_view decimalSeparator);

// "de 4465 Ω a 4935 Ω" for 4700 ohms at 5 percent.
std::string ToleranceRangeText(double ohms, int percent, std::string_view decimalSeparator);

// The same for any tolerance of the lists, fractional ones included: "de 4726,25 Ω a 4773,75 Ω"
// for 4750 ohms at 0,5 percent.
std::string ToleranceRangeText(double ohms, const Tolerance &tolerance,
                               std::string_view decimalSeparator);

} // namespace colorcode
