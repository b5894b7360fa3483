// Five and six bands in the Qt window: the context menu that chooses the count, the window laid
// out for it (every control in its place, every text whole, four bands again pixel for pixel),
// readings by the mouse and by pasting, and the reading aids for the lists the counts add.
#include "color_bands.h"
#include "drop_down_list.h"
#include "form1.h"
#include "form_layouts.h"
#include "list_text_field.h"
#include "qt_color.h"
#include "reading_aids.h"
#include "result_signs.h"
#include "settled_grab.h"
#include "swatch_delegate.h"
#include "test_main.h"
#include "user_driver.h"
#include "window_test.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>

#ifndef BAND_COUNT_TEST_SCALE
#define BAND_COUNT_TEST_SCALE "1"
#endif

using namespace window;

namespace {

QRect PixelRect(TwipRect box) {
    return QRect(Pixels(box.left), Pixels(box.top), Pixels(box.width), Pixels(box.height));
}

} // namespace

class BandCountTest : public WindowTest {
    Q_OBJECT

    // The menu a person opens with Shift+F10 while OK has the keyboard.
    QMenu *OpenMenuWithKeys() const {
        Control("OK")->setFocus();
        QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Chooses a band count from the menu opened with the right button on the body.
    void ChooseBands(int bandCount) const {
        UserDriver(*form).ChooseBandCountIn(UserDriver::RightClickMenu(*Control("Label7")),
                                            bandCount);
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        ShowWindow();
    }

    void cleanup() {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        form.reset();
    }

    void theMenuOffersTheCountsAndMarksTheShownOne() {
        for (int bandCount : {4, 6, 5, 4}) {
            ChooseBands(bandCount);
            QMenu *menu = OpenMenuWithKeys();
            QVERIFY(menu);
            QStringList texts, checked;
            for (const QAction *action : menu->actions()) {
                texts << action->text();
                if (action->isChecked())
                    checked << action->text();
            }
            menu->close();
            UserDriver(*form).MenuClosed();
            // Each entry with its access key.
            QCOMPARE(texts, (QStringList{"&Copiar", "&Pegar valor", "", "&4 bandas", "&5 bandas",
                                         "&6 bandas"}));
            QCOMPARE(checked, QStringList{QStringLiteral("&%1 bandas").arg(bandCount)});
        }
    }

    // Shift+F10 in a list's text field opens the field's own menu of editing commands.
    void shiftF10InAListIsTheFieldsOwn() {
        Control<DropDownList>("CB1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text();
        QVERIFY2(!texts.contains("&5 bandas"), qPrintable(texts.join('|')));
    }

    void eachCountShowsItsLayout_data() {
        QTest::addColumn<int>("bandCount");
        QTest::newRow("five") << 5;
        QTest::newRow("six") << 6;
        QTest::newRow("four again") << 4;
    }

    // Every control of the count's layout in its place, those of other counts gone, the client
    // area as large as the layout's, and the new lists in the keyboard's order.
    void eachCountShowsItsLayout() {
        QFETCH(int, bandCount);
        ChooseBands(6);
        ChooseBands(bandCount);
        const FormLayout &layout = *Form1Layout(bandCount);
        QCOMPARE(form->size(),
                 QSize(Pixels(layout.window.clientWidth), Pixels(layout.window.clientHeight)));
        for (const ControlDescription &d : layout.controls) {
            QWidget *item = Control(QString::fromUtf8(d.name.data(), qsizetype(d.name.size())));
            QVERIFY2(item, d.name.data());
            QVERIFY2(item->isVisible(), d.name.data());
            if (!IsLine(d.kind))
                QCOMPARE(item->geometry(), PixelRect(d.box));
        }
        for (const char *added :
             {"CB5", "Label14", "Label15", "CB6", "Label16", "Label17", "Label18"})
            QCOMPARE(Control(added) != nullptr, FindControl(layout, added) != nullptr);
        Control("OK")->setFocus();
        QStringList visited{"OK"};
        for (std::size_t i = 1; i < layout.tabOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            while (focus && focus->parentWidget() != form.get())
                focus = focus->parentWidget();
            visited << (focus ? focus->objectName() : QString());
        }
        QStringList expected;
        for (std::string_view name : layout.tabOrder)
            expected << QString::fromUtf8(name.data(), qsizetype(name.size()));
        QCOMPARE(visited, expected);
    }

    // Whatever face the desktop's dialog font is, every caption, entry and result shows whole.
    void everyTextShowsWhole_data() {
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("third digit caption") << 5 << "Label14"
                                             << "3ra cifra";
        QTest::newRow("multiplier caption") << 5 << "Label11"
                                            << "Multiplic.";
        QTest::newRow("coefficient caption") << 6 << "Label16"
                                             << "Coef. temp.";
        QTest::newRow("title, moved") << 6 << "Label13"
                                      << "COD. DE COLORES  ";
        QTest::newRow("widest result") << 5 << "Label1"
                                       << "R =  999000000000";
        QTest::newRow("widest precision tolerance") << 5 << "Label8" << PlusMinus + " 0.25 %";
        QTest::newRow("widest precision tolerance, six") << 6 << "Label8" << PlusMinus + " 0.05 %";
        QTest::newRow("widest coefficient") << 6 << "Label18"
                                            << "250 ppm/K";
        QTest::newRow("OK, moved") << 6 << "OK"
                                   << "OK";
        QTest::newRow("SALIR, moved") << 6 << "Esc"
                                      << "SALIR  ";
    }

    void everyTextShowsWhole() {
        QFETCH(int, bandCount);
        QFETCH(QString, control);
        QFETCH(QString, text);
        ChooseBands(bandCount);
        QWidget *item = Control(control);
        const QFontMetrics metrics(item->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= item->width(),
                 qPrintable(QStringLiteral("%1 px wide in a box of %2 px")
                                .arg(metrics.horizontalAdvance(text))
                                .arg(item->width())));
        QVERIFY(metrics.height() <= item->height());
    }

    void everyEntryFitsItsListField() {
        ChooseBands(6);
        for (const char *name : {"CB3", "CB4", "CB5", "CB6"}) {
            auto *list = Control<DropDownList>(name);
            const QRect field = TextField(*list);
            for (int row = 0; row < list->count(); ++row)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(row)) <=
                             field.width(),
                         qPrintable(name + (" " + list->itemText(row))));
        }
    }

    // No list, button, caption or panel label covers another, and nothing leaves the window.
    void nothingOverlapsOnTheScreen_data() { eachCountShowsItsLayout_data(); }

    void nothingOverlapsOnTheScreen() {
        QFETCH(int, bandCount);
        ChooseBands(bandCount);
        QList<QWidget *> items;
        for (QWidget *item : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (item->isVisible() &&
                (qobject_cast<DropDownList *>(item) || qobject_cast<QPushButton *>(item) ||
                 item->objectName().startsWith("Label")))
                items << item;
        const QStringList touching{"Label1", "Label2", "Label8"}; // the panel's, by a pixel
        const QStringList drawing{"Label3", "Label4",  "Label5",  "Label6",
                                  "Label7", "Label15", "Label17", "Label13"};
        for (QWidget *a : items) {
            QVERIFY2(form->rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QWidget *b : items) {
                if (a == b || drawing.contains(a->objectName()) ||
                    drawing.contains(b->objectName()) ||
                    (touching.contains(a->objectName()) && touching.contains(b->objectName())))
                    continue;
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " " + b->objectName()));
            }
        }
    }

    // Back at four bands the window is the one that opened, pixel for pixel.
    void fourBandsAgainArePixelForPixelTheWindowThatOpened() {
        const QImage opened = SettledGrab(*form);
        ChooseBands(5);
        ChooseBands(6);
        ChooseBands(4);
        Control("OK")->setFocus();
        const QImage again = SettledGrab(*form);
        QCOMPARE(again.size(), opened.size());
        for (int y = 0; y < again.height(); ++y)
            for (int x = 0; x < again.width(); ++x)
                if (again.pixel(x, y) != opened.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
    }

    void switchingKeepsTheChoicesThatStay() {
        Do({"CB1 down 4", "CB2 down 7", "CB3 down 2", "CB4 up 2"});
        ChooseBands(5);
        QCOMPARE(Control<DropDownList>("CB1")->ListIndex(), 4);
        QCOMPARE(Control<DropDownList>("CB3")->ListIndex(), 2);
        QCOMPARE(Control<DropDownList>("CB3")->count(), 12);
        QCOMPARE(Control<DropDownList>("CB4")->ListIndex(), 1);
        QCOMPARE(Control<DropDownList>("CB5")->ListIndex(), 0);
        QCOMPARE(Control<DropDownList>("CB5")->currentText(), "negr");
        QCOMPARE(Control("Label3")->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(Control("Label15")->palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(Control("Label5")->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    // Chosen with the arrow keys: on the headless platform a list's first click after a menu
    // closed does not open it.
    void readingsByTheKeys_data() {
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("copied");
        QTest::newRow("4750 at 1 %")
            << 5
            << QStringList{"CB1 down 4", "CB2 down 7", "CB5 down 5", "CB3 down 1", "CB4 up 2", "OK"}
            << "R =  4750" << PlusMinus + " 1 %"
            << ""
            << "4750 " + Ohm + " " + PlusMinus + " 1 %";
        QTest::newRow("gold: 47.5 at 0.5 %")
            << 5 << QStringList{"CB1 down 4",  "CB2 down 7", "CB5 down 5",
                                "CB3 down 10", "CB4 down 2", "OK"}
            << "R =  47.5" << PlusMinus + " 0.5 %"
            << ""
            << "47.5 " + Ohm + " " + PlusMinus + " 0.5 %";
        QTest::newRow("six: silver, 50 ppm/K")
            << 6 << QStringList{"CB1 down 1", "CB2 down 0", "CB5 down 0", "CB3 down 11",
                                "CB4 down 4", "CB6 down 2", "OK"}
            << "R =  1" << PlusMinus + " 0.1 %"
            << "50 ppm/K"
            << "1 " + Ohm + " " + PlusMinus + " 0.1 % 50 ppm/K";
    }

    void readingsByTheKeys() {
        QFETCH(int, bandCount);
        QFETCH(QStringList, steps);
        QFETCH(QString, result);
        QFETCH(QString, tolerance);
        QFETCH(QString, coefficient);
        QFETCH(QString, copied);
        ChooseBands(bandCount);
        Do(steps);
        QCOMPARE(Text("Label1"), result);
        QCOMPARE(Text("Label8"), tolerance);
        if (bandCount == 6)
            QCOMPARE(Text("Label18"), coefficient);
        QCOMPARE(ShownResult(*form), copied);
        // What screen readers hear after OK: the panel in its own words.
        QCOMPARE(Control("Announcement")->accessibleName(), result + " " + Ohm + " " + tolerance +
                                                                (coefficient.isEmpty() ? "" : " ") +
                                                                coefficient);
        QApplication::clipboard()->setText("before");
        Control("OK")->setFocus();
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // The series of three significant digits count once the window reads three digits.
    void theTooltipNamesTheSeriesOfThreeDigits() {
        ChooseBands(5);
        Do({"CB1 down 4", "CB2 down 7", "CB5 down 5", "CB3 down 1", "CB4 up 2", "OK"});
        const QStringList lines = ResultTooltip(*form).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "4.75 k" + Ohm);
        QCOMPARE(lines[1], "de 4702.5 " + Ohm + " a 4797.5 " + Ohm);
        QCOMPARE(lines[2], QString::fromUtf8("serie E96 (tambi\u00E9n E192)"));
    }

    void pastingReadsThreeDigitsWithFiveAndSixBands_data() {
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("positions"); // CB1, CB2, CB5, CB3, CB4
        QTest::addColumn<QString>("result");
        QTest::newRow("4.75k at 1 %")
            << 5 << "4.75k " + PlusMinus + " 1 %" << QList<int>{4, 7, 5, 1, 1} << "R =  4750";
        QTest::newRow("R47 with six") << 6 << "R47" << QList<int>{0, 4, 7, 11, 3} << "R =  0.47";
        QTest::newRow("two digits with five")
            << 5 << "4K7" << QList<int>{4, 7, 0, 1, 3} << "R =  4700";
    }

    void pastingReadsThreeDigitsWithFiveAndSixBands() {
        QFETCH(int, bandCount);
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, positions);
        QFETCH(QString, result);
        ChooseBands(bandCount);
        UserDriver(*form).PasteValue(clipboard);
        QList<int> shown;
        for (const char *list : {"CB1", "CB2", "CB5", "CB3", "CB4"})
            shown << Control<DropDownList>(list)->ListIndex();
        QCOMPARE(shown, positions);
        QCOMPARE(Text("Label1"), result);
    }

    // Four bands cannot show three significant digits: the window shows five, then the reading.
    void pastingThreeDigitsIntoFourBandsShowsFive_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("positions"); // CB1, CB2, CB5, CB3, CB4
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("tolerance");
        QTest::newRow("4.75k") << "4.75k" << QList<int>{4, 7, 5, 1, 3} << "R =  4750"
                               << PlusMinus + " 10 %";
        QTest::newRow("4R7, below ten ohms with a fraction")
            << "4R7" << QList<int>{4, 7, 0, 11, 3} << "R =  4.7" << PlusMinus + " 10 %";
        QTest::newRow("a precision tolerance")
            << "4700 " + PlusMinus + " 0.5 %" << QList<int>{4, 7, 0, 1, 5} << "R =  4700"
            << PlusMinus + " 0.5 %";
    }

    void pastingThreeDigitsIntoFourBandsShowsFive() {
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, positions);
        QFETCH(QString, result);
        QFETCH(QString, tolerance);
        UserDriver(*form).PasteValue(clipboard);
        QVERIFY(Control("CB5"));
        QCOMPARE(form->width(), Pixels(Form1Layout(5)->window.clientWidth));
        QList<int> shown;
        for (const char *list : {"CB1", "CB2", "CB5", "CB3", "CB4"})
            shown << Control<DropDownList>(list)->ListIndex();
        QCOMPARE(shown, positions);
        QCOMPARE(Text("Label1"), result);
        QCOMPARE(Text("Label8"), tolerance);
        QCOMPARE(form->Handlers().BandCount(), 5);
    }

    void pastingTwoDigitsKeepsFourBands() {
        UserDriver(*form).PasteValue("4K7");
        QVERIFY(!Control("CB5"));
        QCOMPARE(Text("Label1"), "R =  4700");
    }

    void theSwatchesFollowEachListsTable() {
        ChooseBands(6);
        const auto swatch = [this](const char *list, int row) {
            auto *delegate = Control(list)->findChild<SwatchDelegate *>();
            return delegate ? delegate->SwatchFor(row) : QColor();
        };
        QCOMPARE(swatch("CB3", 10), ToQColor(colorcode::ToleranceBands[4].color));
        QCOMPARE(swatch("CB3", 11), ToQColor(colorcode::ToleranceBands[3].color));
        QCOMPARE(swatch("CB4", 5), ToQColor(colorcode::DigitBands[5].color));
        QCOMPARE(swatch("CB5", 9), ToQColor(colorcode::DigitBands[9].color));
        QCOMPARE(swatch("CB6", 2), ToQColor(colorcode::DigitBands[2].color));
        ChooseBands(4);
        QCOMPARE(swatch("CB3", 10), QColor());
        QCOMPARE(swatch("CB4", 4), ToQColor(colorcode::ToleranceBands[4].color));
    }

    void screenReadersHearTheNewListsAndBands() {
        ChooseBands(6);
        Do({"CB5 down 5", "CB3 down 10", "CB4 down 3", "CB6 down 2"});
        const auto name = [this](const char *control) {
            return QAccessible::queryAccessibleInterface(Control(control))->text(QAccessible::Name);
        };
        // What a list is called by: the caption that labels it.
        const auto caption = [this](const char *list) {
            const auto labels =
                QAccessible::queryAccessibleInterface(Control(list))->relations(QAccessible::Label);
            return labels.size() == 1 ? labels.front().first->text(QAccessible::Name) : QString();
        };
        QCOMPARE(caption("CB5"), "3ra cifra");
        QCOMPARE(caption("CB3"), "Multiplic.");
        QCOMPARE(caption("CB6"), "Coef. temp.");
        QCOMPARE(name("Label15"), "3ra cifra: verd, 5");
        QCOMPARE(name("Label5"), QString::fromUtf8("Multiplic.: or, \u00D7 0.1"));
        QCOMPARE(name("Label6"), "Toleranc.: azul, " + PlusMinus + " 0.25 %");
        QCOMPARE(name("Label17"), "Coef. temp.: rojo, 50 ppm/K");
        QCOMPARE(QAccessible::queryAccessibleInterface(Control("Label17"))
                     ->text(QAccessible::Description),
                 "Banda del coeficiente de temperatura");
        ChooseBands(4);
        QCOMPARE(caption("CB3"), "No.  de ceros");
        QCOMPARE(name("Label5"), "No. de ceros: negr, 0");
    }
};

RESISTOR_TEST_MAIN_AT_SCALE(BandCountTest, BAND_COUNT_TEST_SCALE)
#include "band_count_test.moc"
