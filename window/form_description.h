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

// Beyond the described window: five- and six-band resistors. The described window is the
// four-band one; the others are it with lists inserted, worked out in form_layouts.h.

// What a band of the drawn resistor stands for; the list that chooses it is filled accordingly.
enum class BandRole { FirstDigit, SecondDigit, ThirdDigit, Multiplier, Tolerance, Coefficient };

// A band of the drawing, the list that chooses it, that list's caption and the dotted pointer
// from the list down to the band.
struct BandControls {
    BandRole role;
    std::string_view list, caption, band, pointer;
};

// The described four, left to right on the body.
extern const std::span<const BandControls> Form1Bands;

// The resistor's body and leads: they stay where described whatever the band count.
extern const std::span<const std::string_view> Form1ResistorBody;

// A list that more bands insert. It stands one list's pitch right of the list it follows, its
// caption above it as the captions are, and its band after that list's band on the body; every
// control right of the followed list but the drawing moves by the pitch, every one reaching past
// it widens by the pitch, and so does the window. In keyboard order it comes after that list.
struct InsertedList {
    int fromBandCount; // shown with this many bands and more
    BandControls controls;
    std::string_view captionText;
    std::string_view follows;
};

extern const std::span<const InsertedList> Form1InsertedLists;

// A caption that reads otherwise from some band count on ("Multiplic." for the multiplier list).
struct CaptionChange {
    int fromBandCount;
    std::string_view label, text;
};

extern const std::span<const CaptionChange> Form1CaptionChanges;

// A line of its own in the result panel, beneath one of its labels and as wide, for a text that
// only some band counts show (the temperature coefficient); the panel and the window grow by it.
struct PanelLine {
    int fromBandCount;
    std::string_view name, beneath, panel;
    int height; // twips
};

extern const PanelLine Form1CoefficientLine;

// The window's menu (its background's, the drawing's and the result panel's), in its order.
enum class MenuCommand { Copy, PasteValue, BandCount };

struct MenuEntry {
    MenuCommand command;
    std::string_view text;    // "&" stands before the access key
    char shortcutKey = 0;     // with Ctrl, wherever the keyboard is but in a list's field; 0: none
    int bandCount = 0;        // with MenuCommand::BandCount; the one shown is marked
    bool startsGroup = false; // a separator before it
};

extern const std::span<const MenuEntry> Form1Menu;

} // namespace window
