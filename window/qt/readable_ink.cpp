#include "readable_ink.h"

#include "ink_contrast.h"

namespace window {

namespace {

colorcode::ColorValue ToColorValue(QColor color) {
    return colorcode::ColorValue(color.red()) | colorcode::ColorValue(color.green()) << 8 |
           colorcode::ColorValue(color.blue()) << 16;
}

} // namespace

double ContrastRatio(QColor a, QColor b) {
    return window::ContrastRatio(ToColorValue(a), ToColorValue(b));
}

QColor ReadableInk(QColor desktopInk, QColor fill) {
    const colorcode::ColorValue ink = ToColorValue(desktopInk);
    return window::ReadableInk(ink, ToColorValue(fill)) == ink ? desktopInk : QColor(Qt::black);
}

} // namespace window
