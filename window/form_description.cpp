#include "form_description.h"

#include <array>

namespace window {

using enum ControlKind;

const WindowDescription Form1Window{
    .name = "Form1",
    .caption = " CALCULO DE LA RESISTENCIA DE UN CONDUCTOR      ",
    .clientWidth = 9150,
    .clientHeight = 4035,
    .background = 0x00C0C0C0,
};

namespace {

const std::array Controls{
    ControlDescription{.name = "CB4", .kind = DropDownList, .box = {4920, 480, 1215, 315}},
    ControlDescription{.name = "CB1", .kind = DropDownList, .box = {240, 480, 1215, 315}},
    ControlDescription{
        .name = "Esc", .kind = Button, .box = {7320, 1320, 1575, 1095}, .text = "SALIR  "},
    ControlDescription{.name = "CB3", .kind = DropDownList, .box = {3120, 480, 1215, 315}},
    ControlDescription{.name = "CB2", .kind = DropDownList, .box = {1680, 480, 1215, 315}},
    ControlDescription{.name = "OK", .kind = Button, .box = {5160, 1320, 1815, 1095}, .text = "OK"},
    ControlDescription{.name = "Label13",
                       .kind = Label,
                       .box = {6240, 360, 2655, 255},
                       .text = "COD. DE COLORES  ",
                       .align = TextAlign::Center,
                       .font = &TitleFont},
    ControlDescription{
        .name = "Line6", .kind = DottedLine, .from = {5520, 840}, .to = {2760, 1440}},
    ControlDescription{
        .name = "Line5", .kind = DottedLine, .from = {3720, 840}, .to = {2040, 1440}},
    ControlDescription{
        .name = "Line4", .kind = DottedLine, .from = {2280, 840}, .to = {1800, 1440}},
    ControlDescription{.name = "Line3", .kind = DottedLine, .from = {840, 840}, .to = {1440, 1440}},
    ControlDescription{.name = "Label12",
                       .kind = Label,
                       .box = {4920, 120, 1215, 255},
                       .text = "Toleranc.",
                       .fill = Fill::SystemFace,
                       .align = TextAlign::Center,
                       .labelFor = "CB4"},
    ControlDescription{.name = "Label11",
                       .kind = Label,
                       .box = {3120, 120, 1215, 255},
                       .text = "No.  de ceros",
                       .fill = Fill::SystemFace,
                       .align = TextAlign::Center,
                       .labelFor = "CB3"},
    ControlDescription{.name = "Label10",
                       .kind = Label,
                       .box = {1680, 120, 1215, 255},
                       .text = "2a   cifra  ",
                       .fill = Fill::SystemFace,
                       .align = TextAlign::Center,
                       .labelFor = "CB2"},
    ControlDescription{.name = "Label9",
                       .kind = Label,
                       .box = {240, 120, 1215, 255},
                       .text = "1era cifra ",
                       .fill = Fill::SystemFace,
                       .align = TextAlign::Center,
                       .labelFor = "CB1"},
    ControlDescription{.name = "Label8",
                       .kind = Label,
                       .box = {6240, 2760, 2535, 615},
                       .fill = Fill::Color,
                       .color = 0x00FFFFFF,
                       .align = TextAlign::Center,
                       .font = &ResultFont},
    ControlDescription{.name = "Label3",
                       .kind = Label,
                       .box = {1320, 1440, 135, 735},
                       .fill = Fill::Color,
                       .color = 0x00000000},
    ControlDescription{.name = "Label6",
                       .kind = Label,
                       .box = {2760, 1440, 135, 735},
                       .fill = Fill::Color,
                       .color = 0x0080C0FF},
    ControlDescription{.name = "Label5",
                       .kind = Label,
                       .box = {2040, 1440, 135, 735},
                       .fill = Fill::Color,
                       .color = 0x00000000},
    ControlDescription{.name = "Label4",
                       .kind = Label,
                       .box = {1680, 1440, 135, 735},
                       .fill = Fill::Color,
                       .color = 0x00000000},
    // The ohm sign is the character itself, so that it shows in any font and reads as "ohm".
    ControlDescription{.name = "Label2",
                       .kind = Label,
                       .box = {5400, 2760, 855, 615},
                       .text = "\u03A9",
                       .fill = Fill::Color,
                       .color = 0x00FFFFFF,
                       .align = TextAlign::Right,
                       .font = &ResultFont},
    ControlDescription{.name = "Label1",
                       .kind = Label,
                       .box = {360, 2760, 5055, 615},
                       .fill = Fill::Color,
                       .color = 0x00FFFFFF,
                       .align = TextAlign::Right,
                       .font = &ResultFont},
    ControlDescription{.name = "Label7",
                       .kind = Label,
                       .box = {960, 1440, 2775, 735},
                       .fill = Fill::Color,
                       .color = 0x00C0E0FF},
    ControlDescription{
        .name = "Line2", .kind = SolidLine, .from = {3720, 1800}, .to = {4680, 1800}},
    ControlDescription{.name = "Line1", .kind = SolidLine, .from = {120, 1800}, .to = {960, 1800}},
    ControlDescription{
        .name = "Shape1", .kind = Rectangle, .box = {6240, 120, 2655, 975}, .color = 0x00FFFFFF},
    ControlDescription{
        .name = "Shape2", .kind = Rectangle, .box = {240, 2640, 8655, 855}, .color = 0x00FFFFFF},
};

const std::array<std::string_view, 6> TabOrder{"OK", "CB2", "CB3", "Esc", "CB1", "CB4"};

const std::array Bands{
    BandControls{BandRole::FirstDigit, "CB1", "Label9", "Label3", "Line3"},
    BandControls{BandRole::SecondDigit, "CB2", "Label10", "Label4", "Line4"},
    BandControls{BandRole::Multiplier, "CB3", "Label11", "Label5", "Line5"},
    BandControls{BandRole::Tolerance, "CB4", "Label12", "Label6", "Line6"},
};

const std::array<std::string_view, 3> ResistorBody{"Label7", "Line1", "Line2"};

// Names go on from the described ones.
const std::array InsertedLists{
    InsertedList{.fromBandCount = 5,
                 .controls = {BandRole::ThirdDigit, "CB5", "Label14", "Label15", "Line7"},
                 .captionText = "3ra cifra",
                 .follows = "CB2"},
    InsertedList{.fromBandCount = 6,
                 .controls = {BandRole::Coefficient, "CB6", "Label16", "Label17", "Line8"},
                 .captionText = "Coef. temp.",
                 .follows = "CB4"},
};

const std::array CaptionChanges{
    CaptionChange{.fromBandCount = 5, .label = "Label11", .text = "Multiplic."},
};

using enum MenuCommand;

const std::array Menu{
    MenuEntry{.command = Copy, .text = "&Copiar", .shortcutKey = 'C'},
    MenuEntry{.command = PasteValue, .text = "&Pegar valor", .shortcutKey = 'V'},
    MenuEntry{.command = BandCount, .text = "&4 bandas", .bandCount = 4, .startsGroup = true},
    MenuEntry{.command = BandCount, .text = "&5 bandas", .bandCount = 5},
    MenuEntry{.command = BandCount, .text = "&6 bandas", .bandCount = 6},
};

} // namespace

const std::span<const ControlDescription> Form1Controls = Controls;
const std::span<const std::string_view> Form1TabOrder = TabOrder;
const std::span<const BandControls> Form1Bands = Bands;
const std::span<const std::string_view> Form1ResistorBody = ResistorBody;
const std::span<const InsertedList> Form1InsertedLists = InsertedLists;
const std::span<const CaptionChange> Form1CaptionChanges = CaptionChanges;
// One caption's height: the coefficient in the dialog font, like the captions.
const PanelLine Form1CoefficientLine{
    .fromBandCount = 6, .name = "Label18", .beneath = "Label8", .panel = "Shape2", .height = 255};
const std::span<const MenuEntry> Form1Menu = Menu;

} // namespace window
