// The window Form1 described as data: its frame and every control, front to back.
// Pure description; FormBuilder turns it into widgets and Form1 gives it behaviour.
#pragma once

#include "types.h"

#include <span>
#include <string_view>

namespace window {

// Places are in twips, 1/1440 inch; 15 twips make one logical pixel.
constexpr int TwipsPerPixel = 15;
constexpr int Pixels(int twips) {
    return twips / TwipsPerPixel;
}

struct TwipRect {
    int left, top, width, height;
};

struct TwipPoint {
    int x, y;
};

enum class ControlKind { DropDownList, Button, Label, DottedLine, SolidLine, Rectangle };

// Lists and buttons are the platform's controls; the rest the window draws itself.
constexpr bool IsGraphic(ControlKind kind) {
    return kind != ControlKind::DropDownList && kind != ControlKind::Button;
}

constexpr bool IsLine(ControlKind kind) {
    return kind == ControlKind::DottedLine || kind == ControlKind::SolidLine;
}

enum class Fill { Transparent, SystemFace, Color };

enum class TextAlign { Left, Center, Right };

struct FontDescription {
    std::string_view face;
    double points;
    bool bold;
};

// The dialog font's size that the fixed layout is drawn for, whatever the desktop asks.
inline constexpr double DialogFontPoints = 9;

inline constexpr FontDescription ResultFont{"MS Sans Serif", 24, true};
inline constexpr FontDescription TitleFont{"MS Sans Serif", 9.75, true};

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    TwipRect box{};                        // every kind but lines
    TwipPoint from{}, to{};                // lines
    std::string_view text{};               // UTF-8
    Fill fill = Fill::Transparent;         // labels
    colorcode::ColorValue color = 0;       // with Fill::Color, and rectangles
    TextAlign align = TextAlign::Left;     // labels
    const FontDescription *font = nullptr; // none: the default dialog font
    std::string_view labelFor{};           // a caption's list, for screen readers
};

struct WindowDescription {
    std::string_view name;
    std::string_view caption;
    int clientWidth, clientHeight; // twips
    colorcode::ColorValue background;
};

extern const WindowDescription Form1Window;

// Earlier rows are drawn over later ones; lists and buttons stay above every graphic item.
extern const std::span<const ControlDescription> Form1Controls;

// Keyboard order (Tab); the first takes the focus when the window opens.
extern const std::span<const std::string_view> Form1TabOrder;

} // namespace window
