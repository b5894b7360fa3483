#include "value_paste.h"

#include "band_count_actions.h"
#include "band_lists.h"
#include "drop_down_list.h"
#include "form_builder.h"
#include "form_layouts.h"
#include "pasted_value.h"
#include "qt_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

namespace window {

using namespace colorcode;

namespace {

// Beneath the panel's left end, so that it covers neither the result nor the window's edge.
void ShowRefusal(QWidget &form, const QString &why) {
    QWidget &panel = ControlNamed(form, "Shape2");
    QToolTip::showText(panel.mapToGlobal(panel.rect().bottomLeft()), why, &panel);
}

// The fewest bands that show three significant digits.
int BandCountForThreeDigits() {
    int bandCount = 4;
    while (BandListsFor(bandCount)->significantDigits < 3)
        ++bandCount;
    return bandCount;
}

// A reading with a third digit shows it with five bands, unless the window shows six already;
// the coefficient stays as chosen.
void PasteValue(QWidget &form) {
    const QByteArray bytes = QApplication::clipboard()->text().toUtf8();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const PastedValue pasted = ReadPastedValue(text, DecimalSeparator(), ShownBandCount(form));
    if (!pasted.reading)
        return ShowRefusal(form, ToQString(pasted.refusal));
    const BandReading &bands = *pasted.reading;
    if (bands.third && ShownBandCount(form) < BandCountForThreeDigits())
        ShowBandCount(form, BandCountForThreeDigits());
    // Each list chooses as a user would, so each band repaints through its own handler.
    const FormLayout &layout = *Form1Layout(ShownBandCount(form));
    const auto list = [&](BandRole role) -> DropDownList & {
        return ControlNamed<DropDownList>(
            form, std::ranges::find(layout.bands, role, &BandControls::role)->list);
    };
    list(BandRole::FirstDigit).SetListIndex(bands.first);
    list(BandRole::SecondDigit).SetListIndex(bands.second);
    if (bands.third)
        list(BandRole::ThirdDigit).SetListIndex(*bands.third);
    list(BandRole::Multiplier).SetListIndex(bands.zeros);
    if (bands.tolerance)
        list(BandRole::Tolerance).SetListIndex(*bands.tolerance);
    ControlNamed<QPushButton>(form, "OK").click();
}

} // namespace

void AddValuePaste(QWidget &form) {
    auto *paste = new QAction(QStringLiteral("Pegar valor"), &form);
    // A text field that has the keyboard takes Ctrl+V first, for its own text.
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(paste, &QAction::triggered, &form, [&form] { PasteValue(form); });
    form.addAction(paste);
}

} // namespace window
