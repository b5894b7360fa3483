#include "reading_aids.h"

#include "color_bands.h"
#include "drop_down_list.h"
#include "form_builder.h"
#include "qt_color.h"
#include "qt_text.h"
#include "reading_text.h"
#include "resistance.h"
#include "standard_series.h"
#include "swatch_delegate.h"
#include "value_paste.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// What screen readers hear as a notification, beneath the button that makes it. It draws
// nothing and is never put on the screen; it has a pixel of room, since a widget of none never
// tells screen readers that it shows.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget &button) : QWidget(button.parentWidget()) {
        setObjectName(QStringLiteral("Announcement"));
        setGeometry(QRect(button.geometry().center(), QSize(1, 1)));
        stackUnder(&button);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_DontShowOnScreen);
        hide();
        static const bool installed = [] {
            QAccessible::installFactory([](const QString &, QObject *object) {
                auto *announcement = dynamic_cast<Announcement *>(object);
                return announcement ? static_cast<QAccessibleInterface *>(new QAccessibleWidget(
                                          announcement, QAccessible::Notification))
                                    : nullptr;
            });
            return true;
        }();
        Q_UNUSED(installed);
    }
};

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
        paste_ = AddValuePaste(form);
        form.installEventFilter(this);

        auto &ok = ControlNamed<QPushButton>(form, "OK");
        announcement_ = new Announcement(ok);
        connect(&ok, &QPushButton::pressed, this, [this] { panelBeforeOk_ = PanelText(); });
        // Connected after OK's own handler, so the panel already shows what OK wrote.
        connect(&ok, &QPushButton::clicked, this, &ReadingAids::AnnounceResultIfChanged);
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
            panelMenu->addAction(paste_);
            panelMenu->popup(menu->globalPos());
            return true;
        }
        return false;
    }

    // Screen readers speak a notification when it shows. OK keeps the focus; the notification,
    // a widget that draws nothing, carries the result in the panel's words and shows again after
    // every OK that changed what the panel shows.
    void AnnounceResultIfChanged() {
        const QString shown = PanelText();
        if (shown == panelBeforeOk_ || !ShownValue(form_) ||
            ControlNamed<QLabel>(form_, "Label8").text().isEmpty())
            return;
        announcement_->hide();
        announcement_->setAccessibleName(shown);
        announcement_->show();
    }

    QString PanelText() const {
        return ControlNamed<QLabel>(form_, "Label1").text() + " " + Ohm + " " +
               ControlNamed<QLabel>(form_, "Label8").text();
    }

    void CopyResult() {
        const QString result = ShownResult(form_);
        if (!result.isEmpty())
            QApplication::clipboard()->setText(result);
    }

    QWidget &form_;
    QAction *copy_ = nullptr;
    QAction *paste_ = nullptr;
    QWidget *announcement_ = nullptr;
    QString panelBeforeOk_;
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
    return tip + "\n" + ToQString(StandardSeriesText(*value, DecimalSeparator()));
}

void AddReadingAids(QWidget &form) {
    new ReadingAids(form);
}

} // namespace window
