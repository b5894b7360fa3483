#include "reading_aids.h"

#include "band_name.h"
#include "color_bands.h"
#include "drop_down_list.h"
#include "form1.h"
#include "form_builder.h"
#include "qt_color.h"
#include "qt_text.h"
#include "shown_reading.h"
#include "swatch_delegate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QToolTip>

#include <vector>

namespace window {

using namespace colorcode;

namespace {

// Each band shown with the list that chooses it, its caption, and the table that fills the list.
struct Band {
    BandControls controls;
    BandTable table;
};

std::vector<Band> ShownBands(const Form1 &form) {
    const BandLists lists = *BandListsFor(form.Layout().bandCount);
    std::vector<Band> bands;
    for (const BandControls &b : form.Layout().bands)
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

class FormReadingAids : public QObject {
public:
    explicit FormReadingAids(Form1 &form) : QObject(&form), form_(form) {
        announcement_ = new Announcement(ControlNamed(form, "OK"));
        FollowBands();
        connect(&form, &Form1::LayoutShown, this, [this] {
            FollowBands();
            announcement_->setGeometry(AnnouncementPlace(ControlNamed(form_, "OK")));
        });
        connect(&form, &Form1::BandPainted, this, [this](const QString &band) {
            for (const BandControls &b : form_.Layout().bands)
                if (band == ToQString(b.band))
                    NameBand(b);
        });
        connect(&form, &Form1::Announced, this, &FormReadingAids::Announce);
        form.installEventFilter(this);
    }

protected:
    // Help events that nothing over the panel takes reach the window.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = OnPanel(help->pos()) ? ResultTooltip(form_) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, &form_);
        return true;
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

            ControlNamed(form_, b.controls.band)
                .setAccessibleDescription(Description(b.controls.role, form_.Layout().bandCount));
            NameBand(b.controls);
        }
    }

    void NameBand(const BandControls &b) {
        ControlNamed(form_, b.band)
            .setAccessibleName(ToQString(BandName(
                form_.Layout(), b, form_.Handlers().BandShows(b.band), DecimalSeparator())));
    }

    bool OnPanel(QPoint at) const { return ControlNamed(form_, "Shape2").geometry().contains(at); }

    // Screen readers speak a notification when it shows. OK keeps the focus; the notification,
    // a widget that draws nothing, carries the words and shows again for each announcement.
    void Announce(const QString &words) {
        announcement_->hide();
        announcement_->setAccessibleName(words);
        announcement_->show();
    }

    Form1 &form_;
    QWidget *announcement_ = nullptr;
};

} // namespace

QString ShownResult(const Form1 &form) {
    return ToQString(CopyText(form.Handlers().Shown()));
}

QString ResultTooltip(const Form1 &form) {
    const int digits = BandListsFor(form.Layout().bandCount)->significantDigits;
    return ToQString(TooltipText(form.Handlers().Shown(), digits, DecimalSeparator()));
}

void AddReadingAids(Form1 &form) {
    new FormReadingAids(form);
}

} // namespace window
