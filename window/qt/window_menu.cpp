#include "window_menu.h"

#include "form1.h"
#include "form_builder.h"
#include "qt_text.h"
#include "shown_reading.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QToolTip>

namespace window {

namespace {

const char EntryProperty[] = "menuEntry";

// With nothing shown, nothing is copied: the clipboard keeps what it had.
void Copy(const Form1 &form) {
    const std::string text = CopyText(form.Handlers().Shown());
    if (!text.empty())
        QApplication::clipboard()->setText(ToQString(text));
}

// A refusal shows beneath the panel's left end, so that it covers neither the result nor the
// window's edge.
void PasteValue(Form1 &form) {
    const QByteArray text = QApplication::clipboard()->text().toUtf8();
    const auto refusal = form.Handlers().PasteValue_Click(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!refusal)
        return;
    QWidget &panel = ControlNamed(form, "Shape2");
    QToolTip::showText(panel.mapToGlobal(panel.rect().bottomLeft()), ToQString(*refusal), &panel);
}

void Run(Form1 &form, const MenuEntry &entry) {
    switch (entry.command) {
    case MenuCommand::Copy:
        return Copy(form);
    case MenuCommand::PasteValue:
        return PasteValue(form);
    case MenuCommand::BandCount:
        return form.Handlers().BandCount_Click(entry.bandCount);
    }
}

const MenuEntry *EntryOf(const QAction &action) {
    const QVariant index = action.property(EntryProperty);
    return index.isValid() ? &Form1Menu[index.toUInt()] : nullptr;
}

} // namespace

void AddWindowMenu(Form1 &form) {
    // The band counts are one choice: the menu marks them as such.
    auto *bandCounts = new QActionGroup(&form);
    for (std::size_t i = 0; i < Form1Menu.size(); ++i) {
        const MenuEntry &entry = Form1Menu[i];
        auto *action = new QAction(ToQString(entry.text), &form);
        action->setProperty(EntryProperty, static_cast<unsigned>(i));
        if (entry.shortcutKey) {
            action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(entry.shortcutKey)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (entry.command == MenuCommand::BandCount) {
            action->setCheckable(true);
            bandCounts->addAction(action);
        }
        QObject::connect(action, &QAction::triggered, &form, [&form, &entry] { Run(form, entry); });
        form.addAction(action);
    }
}

// An entry not offered now is greyed in the menu; its shortcut works again once the menu closes.
void PopUpWindowMenu(Form1 &form, QPoint globalPos) {
    auto *menu = new QMenu(&form);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool clipboardHoldsText = !QApplication::clipboard()->text().isEmpty();
    for (QAction *action : form.actions()) {
        const MenuEntry *entry = EntryOf(*action);
        if (!entry)
            continue;
        if (entry->startsGroup)
            menu->addSeparator();
        if (entry->command == MenuCommand::BandCount)
            action->setChecked(entry->bandCount == form.Handlers().BandCount());
        action->setEnabled(form.Handlers().Offers(*entry, clipboardHoldsText));
        menu->addAction(action);
    }
    QObject::connect(menu, &QMenu::aboutToHide, &form, [menu] {
        for (QAction *action : menu->actions())
            action->setEnabled(true);
    });
    menu->popup(globalPos);
}

} // namespace window
