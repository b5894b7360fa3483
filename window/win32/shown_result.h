// What the result panel shows, read back from its labels: the value, the copy text, the words a
// screen reader hears, and the tooltip that describes the value. Nothing is remembered.
#pragma once

#include <optional>
#include <string>

namespace window::win32 {

class NativeForm;

// The number in the value label, with or without "R =  " before it; none when it shows no number.
std::optional<double> ShownValue(NativeForm &form);

// "4700 Ω ± 5 %", as the panel writes it, and with six bands the coefficient after it ("4750 Ω
// ± 1 % 50 ppm/K"); empty when it shows no value.
std::string ShownResult(NativeForm &form);

// The panel's labels in a row, "R =  4700 Ω ± 5 %" (and "50 ppm/K" with six bands): what a
// screen reader says of it.
std::string PanelText(NativeForm &form);

// "4,7 kΩ", then the range the shown tolerance allows and the standard series that hold the
// value (those of three digits too from five bands), one to a line; empty when the panel shows
// no value.
std::string ResultTooltipText(NativeForm &form);

} // namespace window::win32
