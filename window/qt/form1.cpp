#include "form1.h"

#include "drop_down_list.h"
#include "form_builder.h"
#include "layout_switch.h"
#include "qt_color.h"
#include "qt_text.h"
#include "reading_aids.h"
#include "resistor_icon.h"
#include "window_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>

namespace window {

Form1::Form1(ReadingAids aids) {
    BuildWindow(*this, Form1Window, Form1Controls, Form1TabOrder);
    setWindowIcon(ResistorIcon());
    for (const ControlDescription &d : Form1Controls)
        Wire(d);
    handlers_.Form_Initialize();
    AddWindowMenu(*this);
    // Shift+F10 opens a context menu as the Menu key does: the one of the control with the
    // keyboard, which for a button is the window's.
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget *focus = focusWidget() ? focusWidget() : this;
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &menu);
    });
    addAction(menuKey);
    if (aids == ReadingAids::On)
        AddReadingAids(*this);
}

bool Form1::OnListOrButton(QPoint at) const {
    const QWidget *control = childAt(at);
    while (control && control->parentWidget() != this)
        control = control->parentWidget();
    if (!control)
        return false;
    const ControlDescription *d = FindControl(*layout_, control->objectName().toStdString());
    return d && !IsGraphic(d->kind);
}

// A right click on a list or a button is that control's business.
void Form1::contextMenuEvent(QContextMenuEvent *event) {
    if (event->reason() == QContextMenuEvent::Mouse && OnListOrButton(event->pos()))
        return event->ignore();
    PopUpWindowMenu(*this, event->globalPos());
}

void Form1::Wire(const ControlDescription &d) {
    const std::string_view name = d.name;
    if (d.kind == ControlKind::DropDownList) {
        auto &list = ControlNamed<DropDownList>(*this, name);
        connect(&list, &DropDownList::Click, this, [this, name] { handlers_.Click(name); });
        connect(&list, &DropDownList::Change, this, [this, name] { handlers_.Change(name); });
    } else if (d.kind == ControlKind::Button) {
        connect(&ControlNamed<QPushButton>(*this, name), &QPushButton::clicked, this,
                [this, name] { handlers_.Click(name); });
    }
}

void Form1::ShowLayout(int bandCount) {
    const FormLayout &next = *Form1Layout(bandCount);
    for (std::string_view made : LayOutWindowAgain(*this, next, LayoutSwitch(*layout_, next)))
        Wire(*FindControl(next, made));
    layout_ = &next;
    emit LayoutShown();
}

void Form1::AddItem(std::string_view list, std::string_view text) {
    ControlNamed<DropDownList>(*this, list).AddItem(ToQString(text));
}

void Form1::ClearList(std::string_view list) {
    ControlNamed<DropDownList>(*this, list).clear();
}

colorcode::ListPosition Form1::ListIndex(std::string_view list) const {
    return ControlNamed<DropDownList>(*this, list).ListIndex();
}

void Form1::SetListIndex(std::string_view list, colorcode::ListPosition position) {
    ControlNamed<DropDownList>(*this, list).SetListIndex(position);
}

void Form1::SetCaption(std::string_view label, std::string_view text) {
    ControlNamed<QLabel>(*this, label).setText(ToQString(text));
}

void Form1::SetBackColor(std::string_view label, colorcode::ColorValue color) {
    SetBackground(ControlNamed(*this, label), ToQColor(color));
    emit BandPainted(ToQString(label));
}

void Form1::Announce(std::string_view words) {
    emit Announced(ToQString(words));
}

void Form1::Unload() {
    close();
}

std::string Form1::DecimalSeparator() const {
    return window::DecimalSeparator();
}

} // namespace window
