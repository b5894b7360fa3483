// Bridges the colour code's 0x00BBGGRR colours to Qt, and fills an item with one.
// Nothing else: which item gets which colour is the window's business.
#pragma once

#include "types.h"

#include <QColor>
#include <QWidget>

namespace window {

inline QColor ToQColor(colorcode::ColorValue color) {
    return QColor(colorcode::RedOf(color), colorcode::GreenOf(color), colorcode::BlueOf(color));
}

inline colorcode::ColorValue ToColorValue(QColor color) {
    return colorcode::ColorValue(color.red()) | colorcode::ColorValue(color.green()) << 8 |
           colorcode::ColorValue(color.blue()) << 16;
}

inline void SetBackground(QWidget &item, QColor color) {
    QPalette palette = item.palette();
    palette.setColor(QPalette::Window, color);
    item.setPalette(palette);
    item.setAutoFillBackground(true);
}

} // namespace window
