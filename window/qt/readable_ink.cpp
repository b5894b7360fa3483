#include "readable_ink.h"

#include "ink_contrast.h"
#include "qt_color.h"

namespace window {

double ContrastRatio(QColor a, QColor b) {
    return window::ContrastRatio(ToColorValue(a), ToColorValue(b));
}

QColor ReadableInk(QColor desktopInk, QColor fill) {
    const colorcode::ColorValue ink = ToColorValue(desktopInk);
    return window::ReadableInk(ink, ToColorValue(fill)) == ink ? desktopInk : QColor(Qt::black);
}

} // namespace window
