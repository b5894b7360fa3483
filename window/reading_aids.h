// Help for reading a resistor beyond the described window, moving none of its pixels: colour
// swatches in the open lists, a tooltip and a copy command for the result panel, and spoken names
// for the bands. Everything is worked out from what the controls show when it is asked for.
#pragma once

#include <QWidget>

namespace window {

void AddReadingAids(QWidget &form);

// What the result panel shows, as plain text ("4700 Ω ± 5 %"); empty when it shows no value.
QString ShownResult(const QWidget &form);

// The panel's tooltip: the value with an SI prefix and, with a tolerance shown, its range.
QString ResultTooltip(const QWidget &form);

} // namespace window
