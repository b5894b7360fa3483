#include "reading_aids.h"

#include "band_count_actions.h"
#include "band_name.h"
#include "band_reading.h"
#include "color_bands.h"
#include "drop_down_list.h"
#include "form_builder.h"
#include "form_layouts.h"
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
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolTip>

#include <optional>
#include <vector>

namespace window {

using namespace colorcode;

namespace {

// Each band shown with the list that chooses it, its caption, and the table that fills the list.
struct Band {
    BandControls controls;
    BandTable table;
};

std::vector<Band> ShownBands(const QWidget &form) {
    const int bandCount = ShownBandCount(form);
    const BandLists lists = *BandListsFor(bandCount);
    std::vector<Band> bands;
    for (const BandControls &b : Form1Layout(bandCount)->bands)
        bands.push_back({b, TableFor(b.role, lists)});
    return bands;
}

// What a band means, for screen readers; with four bands the multiplier counts zeros.
QString Description(BandRole role, int bandCount) {
    switch (role) {
    case BandRole::FirstDigit:
        return QStringLiteral("Banda de la primera cifra");
    case BandRole::SecondDigit:
        return QStringLiteral("Banda de la segunda cifra");
    case BandRole::ThirdDigit:
        return QStringLiteral("Banda de la tercera cifra");
    case BandRole::Multiplier:
        return bandCount == 4 ? QStringLiteral("Banda del multiplicador (n\u00FAmero de ceros)")
                              : QStringLiteral("Banda del multiplicador");
    case BandRole::Tolerance:
        return QStringLiteral("Banda de la tolerancia");
    case BandRole::Coefficient:
        break;
    }
    return QStringLiteral("Banda del coeficiente de temperatura");
}

const QString Ohm(QChar(0x03A9));

// The value label shows the bare number while previewing and "R =  " and the number after OK.
QString ShownNumber(const QWidget &form) {
    const QString text = ControlNamed<QLabel>(form, "Label1").text();
    const QString prefix = ToQString(ResultPrefix);
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

// " 50 ppm/K" with six bands once OK has written it; empty otherwise.
QString ShownCoefficient(const QWidget &form) {
    const auto *line =
        form.findChild<QLabel *>(ToQString(Form1CoefficientLine.name), Qt::FindDirectChildrenOnly);
    return line && !line->text().isEmpty() ? " " + line->text() : QString();
}

std::optional<double> ShownValue(const QWidget &form) {
    bool isNumber = false;
    const double value = QLocale().toDouble(ShownNumber(form), &isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

QString BandName(const QWidget &form, const Band &b) {
    return ToQString(window::BandName(
        ControlNamed<QLabel>(form, b.controls.caption).text().toStdString(), b.controls.role,
        ShownBandCount(form), ControlNamed<DropDownList>(form, b.controls.list).ListIndex(),
        DecimalSeparator()));
}

QRect AnnouncementPlace(const QWidget &button) {
    return QRect(button.geometry().center(), QSize(1, 1));
}

// What screen readers hear as a notification, beneath the button that makes it. It draws
// nothing and is never put on the screen; it has a pixel of room, since a widget of none never
// tells screen readers that it shows.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget &button) : QWidget(button.parentWidget()) {
        setObjectName(QStringLiteral("Announcement"));
        setGeometry(AnnouncementPlace(button));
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
        FollowBands();
        // Connected after the window's own reaction, so the window shows the new count by then.
        connect(&BandCountActions(form), &QActionGroup::triggered, this, [this] {
            FollowBands();
            announcement_->setGeometry(AnnouncementPlace(ControlNamed(form_, "OK")));
        });

        auto *copy = new QAction(QStringLiteral("Copiar"), &form);
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WindowShortcut);
        connect(copy, &QAction::triggered, this, &ReadingAids::CopyResult);
        form.addAction(copy);
        AddValuePaste(form);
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
            for (const Band &b : ShownBands(form_))
                if (watched->objectName() == ToQString(b.controls.band))
                    NameBand(b);
        return false;
    }

private:
    // Every shown list's swatches and every shown band's name and description, for the band
    // count the window shows now.
    void FollowBands() {
        for (const Band &b : ShownBands(form_)) {
            QList<QColor> swatches;
            for (const ColorBand &row : b.table)
                swatches.append(ToQColor(row.color));
            auto &list = ControlNamed<DropDownList>(form_, b.controls.list);
            if (auto *delegate = list.findChild<SwatchDelegate *>())
                delegate->SetSwatches(std::move(swatches));
            else
                list.SetPopupDelegate(new SwatchDelegate(std::move(swatches), &list));

            QWidget &band = ControlNamed(form_, b.controls.band);
            band.setAccessibleDescription(Description(b.controls.role, ShownBandCount(form_)));
            NameBand(b);
            band.installEventFilter(this);
        }
    }

    void NameBand(const Band &b) {
        const ListPosition position =
            ControlNamed<DropDownList>(form_, b.controls.list).ListIndex();
        if (position >= 0 && static_cast<std::size_t>(position) < b.table.size())
            ControlNamed(form_, b.controls.band).setAccessibleName(BandName(form_, b));
    }

    bool OnPanel(QPoint at) const { return ControlNamed(form_, "Shape2").geometry().contains(at); }

    // Help events that nothing over the panel takes reach the window.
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
               ControlNamed<QLabel>(form_, "Label8").text() + ShownCoefficient(form_);
    }

    void CopyResult() {
        const QString result = ShownResult(form_);
        if (!result.isEmpty())
            QApplication::clipboard()->setText(result);
    }

    QWidget &form_;
    QWidget *announcement_ = nullptr;
    QString panelBeforeOk_;
};

} // namespace

QString ShownResult(const QWidget &form) {
    if (!ShownValue(form))
        return {};
    const QString tolerance = ControlNamed<QLabel>(form, "Label8").text();
    return ShownNumber(form) + " " + Ohm + (tolerance.isEmpty() ? QString() : " " + tolerance) +
           ShownCoefficient(form);
}

QString ResultTooltip(const QWidget &form) {
    const auto value = ShownValue(form);
    if (!value)
        return {};
    const std::string separator = DecimalSeparator();
    QString tip = ToQString(SiValueText(*value, separator));
    const QString shownTolerance = ControlNamed<QLabel>(form, "Label8").text();
    if (const auto tolerance = ToleranceShownAs(shownTolerance.toStdString(), separator))
        tip += "\n" + ToQString(ToleranceRangeText(*value, *tolerance, separator));
    const int digits = BandListsFor(ShownBandCount(form))->significantDigits;
    return tip + "\n" + ToQString(StandardSeriesText(*value, separator, digits));
}

void AddReadingAids(QWidget &form) {
    new ReadingAids(form);
}

} // namespace window
