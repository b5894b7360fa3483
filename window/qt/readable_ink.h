// The shared contrast rule for Qt's colours: the desktop's ink where it reads on a fill, black
// where it does not.
#pragma once

#include <QColor>

namespace window {

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(QColor a, QColor b);

QColor ReadableInk(QColor desktopInk, QColor fill);

} // namespace window
