#include "reading_aids.h"

#include "color_bands.h"
#include "drop_down_list.h"
#include "form_builder.h"
#include "qt_color.h"
#include "qt_text.h"
#include "reading_text.h"
#include "resistance.h"
#include "swatch_delegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include <optional>

namespace window {

using namespace colorcode;

namespace {

// Each band with the list that chooses it, the caption of that list and what the band means.
struct Band {
    const char *band;
    const char *list;
    const char *caption;
    BandTable table;
    const char *description;
};

const Band Bands[] = {
    {"Label3", "CB1", "Label9", DigitBands, "Banda de la primera cifra"},
    {"Label4", "CB2", "Label10", DigitBands, "Banda de la segunda cifra"},
    {"Label5", "CB3", "Label11", DigitBands, "Banda del multiplicador (n\u00FAmero de ceros)"},
    {"Label6", "CB4", "Label12", ToleranceBands, "Banda de la tolerancia"},
};

const QString Ohm(QChar(0x03A9));

// The value label shows the bare number while previewing and "R =  " and the number after OK.
QString ShownNumber(const QWidget &form) {
    const QString text = ControlNamed<QLabel>(form, "Label1").text();
    const QString prefix = ToQString(ResultPrefix);
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

std::optional<double> ShownValue(const QWidget &form) {
    bool isNumber = false;
    const double value = QLocale().toDouble(ShownNumber(form), &isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

QString BandName(const QWidget &form, const Band &b) {
    const auto &list = ControlNamed<DropDownList>(form, b.list);
    const int position = list.ListIndex();
    const QString caption = ControlNamed<QLabel>(form, b.caption).text().simplified();
    const auto tolerance = b.table[std::size_t(position)].tolerance;
    const QString meaning = tolerance ? ToQString(tolerance->text) : QString::number(position);
    return QStringLiteral("%1: %2, %3").arg(caption, list.itemText(position).trimmed(), meaning);
}

class ReadingAids : public QObject {
public:
    explicit ReadingAids(QWidget &form) : QObject(&form), form_(form) {
        for (const Band &b : Bands) {
            QList<QColor> swatches;
            for (const ColorBand &row : b.table)
                swatches.append(ToQColor(row.color));
            auto &list = ControlNamed<DropDownList>(form, b.list);
            list.SetPopupDelegate(new SwatchDelegate(std::move(swatches), &list));

            QWidget &band = ControlNamed(form, b.band);
            band.setAccessibleDescription(QString::fromUtf8(b.description));
            NameBand(b);
            band.installEventFilter(this);
        }

        auto *copy = new QAction(QStringLiteral("Copiar"), &form);
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WindowShortcut);
        connect(copy, &QAction::triggered, this, &ReadingAids::CopyResult);
        form.addAction(copy);
        copy_ = copy;
        form.installEventFilter(this);

        // Connected after OK's own handler, so the panel already shows what OK wrote.
        connect(&ControlNamed<QPushButton>(form, "OK"), &QPushButton::clicked, this,
                &ReadingAids::AnnounceResult);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &form_)
            return PanelEvent(event);
        // A band's colour changes only when its list chooses an entry: say the entry then.
        if (event->type() == QEvent::PaletteChange)
            for (const Band &b : Bands)
                if (watched->objectName() == QLatin1String(b.band))
                    NameBand(b);
        return false;
    }

private:
    void NameBand(const Band &b) {
        if (ControlNamed<DropDownList>(form_, b.list).ListIndex() >= 0)
            ControlNamed(form_, b.band).setAccessibleName(BandName(form_, b));
    }

    bool OnPanel(QPoint at) const { return ControlNamed(form_, "Shape2").geometry().contains(at); }

    // Help and context-menu events that nothing over the panel takes reach the window.
    bool PanelEvent(QEvent *event) {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const QString tip = OnPanel(help->pos()) ? ResultTooltip(form_) : QString();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, &form_);
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            auto *menu = static_cast<QContextMenuEvent *>(event);
            if (!OnPanel(menu->pos()))
                return false;
            auto *panelMenu = new QMenu(&form_);
            panelMenu->setAttribute(Qt::WA_DeleteOnClose);
            panelMenu->addAction(copy_);
            panelMenu->popup(menu->globalPos());
            return true;
        }
        return false;
    }

    // A screen reader speaks a change of the focused control's description: OK keeps the focus
    // and takes the shown result as its description, so the result is heard once, in the
    // panel's words. Where OK wrote nothing new, the description stays and nothing is spoken.
    void AnnounceResult() {
        const QString value = ControlNamed<QLabel>(form_, "Label1").text();
        const QString tolerance = ControlNamed<QLabel>(form_, "Label8").text();
        if (!value.startsWith(ToQString(ResultPrefix)) || tolerance.isEmpty())
            return;
        ControlNamed(form_, "OK").setAccessibleDescription(value + " " + Ohm + " " + tolerance);
    }

    void CopyResult() {
        const QString result = ShownResult(form_);
        if (!result.isEmpty())
            QApplication::clipboard()->setText(result);
    }

    QWidget &form_;
    QAction *copy_ = nullptr;
};

} // namespace

QString ShownResult(const QWidget &form) {
    if (!ShownValue(form))
        return {};
    const QString tolerance = ControlNamed<QLabel>(form, "Label8").text();
    return ShownNumber(form) + " " + Ohm + (tolerance.isEmpty() ? QString() : " " + tolerance);
}

QString ResultTooltip(const QWidget &form) {
    const auto value = ShownValue(form);
    if (!value)
        return {};
    QString tip = ToQString(SiValueText(*value, DecimalSeparator()));
    const QString shownTolerance = ControlNamed<QLabel>(form, "Label8").text();
    if (const auto tolerance = ToleranceShownAs(shownTolerance.toStdString()))
        tip += "\n" + ToQString(ToleranceRangeText(*value, tolerance->percent, DecimalSeparator()));
    return tip;
}

void AddReadingAids(QWidget &form) {
    new ReadingAids(form);
}

} // namespace window
