#include "readable_ink.h"

#include <algorithm>
#include <cmath>

namespace window {

namespace {

constexpr double ReadableRatio = 4.5;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QColor color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
           0.0722 * Linear(color.blueF());
}

} // namespace

double ContrastRatio(QColor a, QColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(QColor desktopInk, QColor fill) {
    return ContrastRatio(desktopInk, fill) >= ReadableRatio ? desktopInk : QColor(Qt::black);
}

} // namespace window
