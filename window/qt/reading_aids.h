// Help for reading a resistor beyond the described window, moving none of its pixels: colour
// swatches in the open lists, a tooltip and a copy command for the result panel, and spoken names
// for the bands. Everything is worked out from what the controls show when it is asked for.
#pragma once

#include <QWidget>

namespace window {

void AddReadingAids(QWidget &form);

// What the result panel shows, as plain text ("4700 Ω ± 5 %"); empty when it shows no value.
QString ShownResult(const QWidget &form);

// The panel's tooltip: the value with an SI prefix, with a tolerance shown its range, and the
// standard series that hold the value.
QString ResultTooltip(const QWidget &form);

} // namespace window
