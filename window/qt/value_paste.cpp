#include "value_paste.h"

#include "drop_down_list.h"
#include "form_builder.h"
#include "pasted_value.h"
#include "qt_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QToolTip>

namespace window {

using namespace colorcode;

namespace {

// Beneath the panel's left end, so that it covers neither the result nor the window's edge.
void ShowRefusal(QWidget &form, const QString &why) {
    QWidget &panel = ControlNamed(form, "Shape2");
    QToolTip::showText(panel.mapToGlobal(panel.rect().bottomLeft()), why, &panel);
}

void PasteValue(QWidget &form) {
    const QByteArray text = QApplication::clipboard()->text().toUtf8();
    const PastedValue pasted =
        ReadPastedValue(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        DecimalSeparator());
    if (!pasted.reading)
        return ShowRefusal(form, ToQString(pasted.refusal));
    // Each list chooses as a user would, so each band repaints through its own handler.
    const BandReading &bands = *pasted.reading;
    ControlNamed<DropDownList>(form, "CB1").SetListIndex(bands.first);
    ControlNamed<DropDownList>(form, "CB2").SetListIndex(bands.second);
    ControlNamed<DropDownList>(form, "CB3").SetListIndex(bands.zeros);
    if (bands.tolerance)
        ControlNamed<DropDownList>(form, "CB4").SetListIndex(*bands.tolerance);
    ControlNamed<QPushButton>(form, "OK").click();
}

} // namespace

QAction *AddValuePaste(QWidget &form) {
    auto *paste = new QAction(QStringLiteral("Pegar valor"), &form);
    // A text field that has the keyboard takes Ctrl+V first, for its own text.
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(paste, &QAction::triggered, &form, [&form] { PasteValue(form); });
    form.addAction(paste);
    return paste;
}

} // namespace window
