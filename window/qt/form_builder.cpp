#include "form_builder.h"

#include "drop_down_list.h"
#include "fill_beneath.h"
#include "painted_line.h"
#include "painted_rectangle.h"
#include "qt_color.h"
#include "qt_text.h"
#include "readable_ink.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <ranges>

namespace window {

namespace {

QRect PixelRect(TwipRect box) {
    return QRect(Pixels(box.left), Pixels(box.top), Pixels(box.width), Pixels(box.height));
}

QPoint PixelPoint(TwipPoint point) {
    return QPoint(Pixels(point.x), Pixels(point.y));
}

// The faces named are those of the dialogs the window was drawn for. Where one is not installed,
// the desktop's own dialog face stands in, named as the font system found it: asking for a
// missing name costs a search through the font system's substitutes at start-up.
QString InstalledFace(const QString &face) {
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return face;
    return QFontInfo(QApplication::font()).family();
}

QFont FontFor(const FontDescription &description) {
    QFont font(InstalledFace(ToQString(description.face)));
    font.setPointSizeF(description.points);
    font.setBold(description.bold);
    return font;
}

Qt::Alignment AlignmentFor(TextAlign align) {
    // Labels set their text from the top of their box, whatever the horizontal layout.
    switch (align) {
    case TextAlign::Center:
        return Qt::AlignTop | Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignTop | Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignTop | Qt::AlignLeft;
}

// Colours an item's text or lines with the desktop's ink where it reads on the fill beneath.
void SetInk(QWidget &item, QColor desktopInk, QColor fill) {
    QPalette palette = item.palette();
    palette.setColor(QPalette::WindowText, ReadableInk(desktopInk, fill));
    item.setPalette(palette);
}

// Labels are QLabels rather than painted items: screen readers read a QLabel's text, and a caption
// that is its list's buddy gives the list its spoken name.
QWidget *MakeLabel(const ControlDescription &d, QColor fill, QWidget &form) {
    auto *label = new QLabel(&form);
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(d.text));
    label->setAlignment(AlignmentFor(d.align));
    SetInk(*label, label->palette().color(QPalette::ButtonText), fill);
    if (d.fill != Fill::Transparent)
        SetBackground(*label, fill);
    return label;
}

QWidget *MakeGraphicItem(const ControlDescription &d, QColor fill, QWidget &form) {
    QWidget *item = nullptr;
    switch (d.kind) {
    case ControlKind::Label:
        return MakeLabel(d, fill, form);
    case ControlKind::DottedLine:
        item = new PaintedLine(PixelPoint(d.from), PixelPoint(d.to), 1, Qt::DotLine, &form);
        break;
    case ControlKind::SolidLine:
        item = new PaintedLine(PixelPoint(d.from), PixelPoint(d.to), 3, Qt::SolidLine, &form);
        break;
    case ControlKind::Rectangle:
        item = new PaintedRectangle(fill, &form);
        break;
    case ControlKind::DropDownList:
    case ControlKind::Button:
        return nullptr;
    }
    SetInk(*item, item->palette().color(QPalette::WindowText), fill);
    return item;
}

QWidget *MakeControl(const ControlDescription &d, QWidget &form) {
    if (d.kind == ControlKind::DropDownList)
        return new DropDownList(&form);
    auto *button = new QPushButton(ToQString(d.text), &form);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void Place(QWidget &item, const ControlDescription &d) {
    item.setObjectName(ToQString(d.name));
    if (!IsLine(d.kind))
        item.setGeometry(PixelRect(d.box));
    if (d.font)
        item.setFont(FontFor(*d.font));
}

QWidget *Make(const ControlDescription &d, std::span<const ControlDescription> controls,
              const WindowDescription &window, QWidget &form) {
    if (!IsGraphic(d.kind))
        return MakeControl(d, form);
    const auto face = ToColorValue(form.palette().color(QPalette::Button));
    return MakeGraphicItem(d, ToQColor(FillBeneath(d, controls, window, face)), form);
}

// A sibling raised later lies above: from the back to the front, graphic items first so that
// every list and button lies above them.
void Stack(QWidget &form, std::span<const ControlDescription> controls) {
    for (const ControlDescription &d : controls | std::views::reverse)
        if (IsGraphic(d.kind))
            ControlNamed(form, d.name).raise();
    for (const ControlDescription &d : controls | std::views::reverse)
        if (!IsGraphic(d.kind))
            ControlNamed(form, d.name).raise();
}

void ConnectCaptionsAndTabOrder(QWidget &form, std::span<const ControlDescription> controls,
                                std::span<const std::string_view> tabOrder) {
    for (const ControlDescription &d : controls)
        if (!d.labelFor.empty())
            ControlNamed<QLabel>(form, d.name).setBuddy(&ControlNamed(form, d.labelFor));
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(&ControlNamed(form, tabOrder[i - 1]),
                             &ControlNamed(form, tabOrder[i]));
}

} // namespace

void BuildWindow(QWidget &form, const WindowDescription &window,
                 std::span<const ControlDescription> controls,
                 std::span<const std::string_view> tabOrder) {
    form.setObjectName(ToQString(window.name));
    form.setWindowTitle(ToQString(window.caption));
    form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
    SetBackground(form, ToQColor(window.background));
    // The fixed layout fits the dialog font at this size; larger screens and eyes are served by
    // the scale factor, which grows the whole window alike. The face stays the desktop's.
    QFont dialog = form.font();
    dialog.setPointSizeF(DialogFontPoints);
    form.setFont(dialog);
    const QSize client(Pixels(window.clientWidth), Pixels(window.clientHeight));
    form.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client,
                                         form.screen()->availableGeometry()));

    // A sibling created later is stacked above: build in the order Stack raises.
    for (const ControlDescription &d : controls | std::views::reverse)
        if (IsGraphic(d.kind))
            Place(*Make(d, controls, window, form), d);
    for (const ControlDescription &d : controls | std::views::reverse)
        if (!IsGraphic(d.kind))
            Place(*Make(d, controls, window, form), d);
    ConnectCaptionsAndTabOrder(form, controls, tabOrder);
    if (!tabOrder.empty())
        ControlNamed(form, tabOrder.front()).setFocus();
}

std::vector<std::string_view> LayOutWindowAgain(QWidget &form, const FormLayout &layout,
                                                std::span<const ControlSwitch> changes) {
    using enum ControlSwitch::Change;
    std::vector<std::string_view> made;
    for (const ControlSwitch &c : changes) {
        const ControlDescription &d = *c.control;
        // A line is drawn between the points it was made with: one that stays is made anew.
        if (c.change == Goes || (c.change == Stays && IsLine(d.kind)))
            delete &ControlNamed(form, d.name);
        if (c.change == Goes)
            continue;
        QWidget *item = form.findChild<QWidget *>(ToQString(d.name), Qt::FindDirectChildrenOnly);
        if (!item) {
            item = Make(d, layout.controls, layout.window, form);
            item->show();
            if (!IsGraphic(d.kind))
                made.push_back(d.name);
        }
        Place(*item, d);
        if (c.takesCaption)
            static_cast<QLabel *>(item)->setText(ToQString(d.text));
    }
    Stack(form, layout.controls);
    ConnectCaptionsAndTabOrder(form, layout.controls, layout.tabOrder);
    form.resize(Pixels(layout.window.clientWidth), Pixels(layout.window.clientHeight));
    if (!form.focusWidget() && !layout.tabOrder.empty())
        ControlNamed(form, layout.tabOrder.front()).setFocus();
    return made;
}

} // namespace window
