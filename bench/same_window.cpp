// The second reference of the start-up benchmark: the program's window made the ordinary way, from
// its description, of stock Qt widgets (an editable QComboBox, QLabel, QPushButton) with no
// behaviour, no reading aids and no icon. What it costs is what Qt costs to show this window's
// content; resistor-code against it is the cost of the program's own work.

#include "color_bands.h"
#include "form_description.h"
#include "qt_color.h"
#include "qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <ranges>
#include <vector>

using namespace window;

namespace {

QRect PixelBox(const ControlDescription &d) {
    return QRect(Pixels(d.box.left), Pixels(d.box.top), Pixels(d.box.width), Pixels(d.box.height));
}

// Lines and rectangles, all drawn by one plain widget behind the other controls.
class Drawing : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<const ControlDescription *> items;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        for (const ControlDescription *d : items) {
            if (d->kind == ControlKind::Rectangle) {
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(ToQColor(d->color));
                painter.drawRect(PixelBox(*d).adjusted(0, 0, -1, -1));
                continue;
            }
            const bool dotted = d->kind == ControlKind::DottedLine;
            painter.setPen(QPen(Qt::black, dotted ? 1 : 3, dotted ? Qt::DotLine : Qt::SolidLine));
            painter.drawLine(Pixels(d->from.x), Pixels(d->from.y), Pixels(d->to.x),
                             Pixels(d->to.y));
        }
    }
};

void MakeLabel(const ControlDescription &d, QWidget &window) {
    auto *label = new QLabel(ToQString(d.text), &window);
    label->setGeometry(PixelBox(d));
    const Qt::Alignment across = d.align == TextAlign::Center  ? Qt::AlignHCenter
                                 : d.align == TextAlign::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    label->setAlignment(Qt::AlignTop | across);
    if (d.fill != Fill::Transparent) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, d.fill == Fill::Color ? ToQColor(d.color)
                                                                 : palette.color(QPalette::Button));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    if (d.font) {
        // The face the program draws where the named one is missing, so that both show the same.
        QFont font(QFontInfo(QApplication::font()).family());
        font.setPointSizeF(d.font->points);
        font.setBold(d.font->bold);
        label->setFont(font);
    }
}

void MakeList(const ControlDescription &d, QWidget &window) {
    auto *list = new QComboBox(&window);
    list->setGeometry(PixelBox(d));
    list->setEditable(true);
    const bool tolerance = d.name == "CB4";
    const colorcode::BandTable table =
        tolerance ? colorcode::BandTable(colorcode::ToleranceBands) : colorcode::DigitBands;
    for (std::string_view text : colorcode::EntryTexts(table))
        list->addItem(ToQString(text));
    list->setCurrentIndex(tolerance ? 3 : 0);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(ToQString(Form1Window.caption));
    window.resize(Pixels(Form1Window.clientWidth), Pixels(Form1Window.clientHeight));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(Form1Window.background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto *drawing = new Drawing(&window);
    drawing->setGeometry(window.rect());
    for (const ControlDescription &d : Form1Controls | std::views::reverse) {
        switch (d.kind) {
        case ControlKind::Label:
            MakeLabel(d, window);
            break;
        case ControlKind::DottedLine:
        case ControlKind::SolidLine:
        case ControlKind::Rectangle:
            drawing->items.push_back(&d);
            break;
        case ControlKind::DropDownList:
            MakeList(d, window);
            break;
        case ControlKind::Button:
            (new QPushButton(ToQString(d.text), &window))->setGeometry(PixelBox(d));
            break;
        }
    }
    window.show();
    return application.exec();
}
