// Help for reading a resistor beyond the described window, moving none of its pixels: colour
// swatches in the open lists, a tooltip for the result panel, spoken names for the bands and the
// result heard after OK. Everything is worked out from what Form1's handlers keep.
#pragma once

#include <QString>

namespace window {

class Form1;

void AddReadingAids(Form1 &form);

// What Copiar puts on the clipboard ("4700 Ω ± 5 %"); empty when the panel shows no value.
QString ShownResult(const Form1 &form);

// The panel's tooltip: the value with an SI prefix, with a tolerance shown its range, and the
// standard series that hold the value.
QString ResultTooltip(const Form1 &form);

} // namespace window
