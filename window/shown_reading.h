// What the result panel shows, as Form1's handlers wrote it, and the texts that help a person read
// it: what Copiar puts on the clipboard, the panel's words that screen readers hear and when they
// hear them, and the panel's tooltip. Pure; no front end reads a label back.
#pragma once

#include "color_bands.h"

#include <optional>
#include <string>
#include <string_view>

namespace window {

struct ShownReading {
    // The value label: empty, the bare number while a value list is edited, or OK's "R =  " and
    // the number.
    enum class Value { None, Preview, Result };
    Value value = Value::None;
    double ohms = 0;
    std::string number; // ohms as the label writes it, in the user's decimal separator
    // OK writes them and a preview keeps them; the coefficient goes with the sixth band.
    std::optional<colorcode::Tolerance> tolerance{};
    std::string toleranceText{}; // "± 0,5 %"
    std::optional<colorcode::TemperatureCoefficient> coefficient{};
};

// The value label's text: "", "4700" or "R =  4700".
std::string ValueLabelText(const ShownReading &shown);

// The coefficient line's text: "50 ppm/K", or "".
std::string_view CoefficientLineText(const ShownReading &shown);

// "4700 Ω ± 5 %", with six bands "47000 Ω ± 10 % 250 ppm/K": what Copiar writes. Empty when the
// panel shows no value, and then nothing is copied.
std::string CopyText(const ShownReading &shown);

// The panel's labels in a row, "R =  4700 Ω ± 5 %" (and "250 ppm/K" with six bands): what a
// screen reader says of the panel.
std::string PanelWords(const ShownReading &shown);

// Screen readers hear the panel after an OK that changed it and shows a reading; a second OK, or
// one with a list that has no entry, says nothing new.
bool AnnouncedAfterOk(const ShownReading &before, const ShownReading &after);

// "4,7 kΩ", the range the tolerance allows, and the standard series that hold the value (those of
// three digits too for a window of three significant digits), one to a line; empty when the
// panel shows no value.
std::string TooltipText(const ShownReading &shown, int significantDigits,
                        std::string_view decimalSeparator);

} // namespace window
