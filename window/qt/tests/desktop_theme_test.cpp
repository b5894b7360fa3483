/*
 * Shows the window under desktop-like palettes and application fonts, then checks what it draws.
 * Text and line pixels must reach a contrast ratio against their fills, a light palette's text
 * colour must reach the labels, a swatch must show on a dark list, and captions must fit their
 * widgets at larger point sizes. Dark and HighContrast build the palettes, and StrongestContrast
 * scans a grabbed image for the best ratio inside a rectangle. Each test sets the application
 * palette or font before ShowWindow, so cleanup must restore both and reset the form before the
 * next test or data row.
 */
#include "form1.h"
#include "list_text_field.h"
#include "readable_ink.h"
#include "swatch_delegate.h"
#include "test_main.h"
#include "window_test.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

using namespace window;

namespace {

// Fixed fills the checks measure against in both palette rows: the leads and dotted pointer
// against Grey, the panel borders and the first four labels against White.
const QColor Grey(192, 192, 192);
const QColor White(255, 255, 255);

// Light text on dark fills, as a dark desktop style gives it.
QPalette Dark() {
    QPalette palette;
    const QColor face(53, 53, 53), base(42, 42, 42), text(238, 238, 236);
    // Window and Button share the face colour; the contrast test reads Button as the fill behind
    // Label9 to Label12.
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, face);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, face);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                      QPalette::BrightText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::ToolTipBase, face);
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

// White on black, as the high-contrast themes give it.
QPalette HighContrast() {
    // The constructor takes window text and window colours; the loops below then set the fill and
    // text roles explicitly as well.
    QPalette palette(Qt::white, Qt::black);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::ToolTipBase})
        palette.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                      QPalette::ToolTipText, QPalette::HighlightedText})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    return palette;
}

// The strongest contrast any pixel of the area has with the fill: text drawn there must reach
// 4.5:1, whatever smoothing its edges have.
double StrongestContrast(const QImage &picture, QRect area, QColor fill) {
    // Starts at 1, the ratio of a colour with itself, so an empty area, or one holding only the
    // fill, returns 1 and fails every 4.5 check.
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(picture.pixelColor(x, y), fill));
    return strongest;
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

// The window on other desktops: dark and high-contrast palettes, larger dialog fonts.
class DesktopThemeTest : public WindowTest {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and after each of its data rows; restoring the
    // default palette and font keeps one row's desktop from reaching the next.
    void cleanup() {
        form.reset();
        QApplication::setPalette(QPalette());
        QApplication::setFont(QFont());
    }

    void everyTextAndLineStandsApartFromItsFill_data() {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("dark") << Dark();
        QTest::newRow("high contrast") << HighContrast();
    }

    void everyTextAndLineStandsApartFromItsFill() {
        QFETCH(QPalette, desktop);
        // Set before ShowWindow so the form is built and painted under this palette.
        QApplication::setPalette(desktop);
        ShowWindow();
        // Clicking OK fills Label1 and Label8 with the value and tolerance; left empty, they would
        // hold only fill pixels and score 1.
        QTest::mouseClick(qobject_cast<QPushButton *>(Control("OK")), Qt::LeftButton);
        const QImage picture = form->grab().toImage();
        const QColor face = desktop.color(QPalette::Button);
        const struct {
            const char *item;
            QColor fill;
        } texts[] = {{"Label13", White}, {"Label1", White}, {"Label2", White}, {"Label8", White},
                     {"Label9", face},   {"Label10", face}, {"Label11", face}, {"Label12", face}};
        // The label's name is the failure message, so a failing row says which label lost its
        // contrast.
        for (const auto &text : texts)
            QVERIFY2(StrongestContrast(picture, Control(text.item)->geometry(), text.fill) >= 4.5,
                     text.item);
        // The leads and a dotted pointer, on the grey background; the panels' borders.
        QVERIFY2(StrongestContrast(picture, QRect(8, 119, 56, 3), Grey) >= 4.5, "Line1");
        QVERIFY2(StrongestContrast(picture, QRect(250, 119, 60, 3), Grey) >= 4.5, "Line2");
        QVERIFY2(StrongestContrast(picture, QRect(60, 60, 30, 30), Grey) >= 4.5, "Line3");
        // One-pixel-wide, 20-pixel-tall strips across the two panels' border lines.
        QVERIFY2(StrongestContrast(picture, QRect(416, 30, 1, 20), White) >= 4.5, "Shape1");
        QVERIFY2(StrongestContrast(picture, QRect(16, 190, 1, 20), White) >= 4.5, "Shape2");
    }

    void theLightDesktopsColoursStayWhereTheyRead() {
        QPalette desktop;
        desktop.setColor(QPalette::WindowText, QColor(0, 0, 128));
        desktop.setColor(QPalette::ButtonText, QColor(0, 0, 128));
        QApplication::setPalette(desktop);
        ShowWindow();
        QTest::mouseClick(qobject_cast<QPushButton *>(Control("OK")), Qt::LeftButton);
        // The navy set in WindowText and ButtonText must reach these labels unchanged after OK, so
        // a light desktop's own text colour is kept.
        for (const char *item : {"Label13", "Label1", "Label8", "Label9"})
            QCOMPARE(Control(item)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    // The black swatch before "negr" keeps a border that shows on a dark list.
    void swatchBordersShowOnADarkList() {
        QListView view;
        QStringListModel entries({"negr"});
        view.setModel(&entries);
        view.setItemDelegate(new SwatchDelegate({QColor(Qt::black)}, &view));
        view.setPalette(Dark());
        view.resize(120, 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage shown = view.viewport()->grab().toImage();
        const QColor base = Dark().color(QPalette::Base);
        const QRect entry = view.visualRect(entries.index(0));
        // Walks right along the entry's middle row to the first pixel that differs from the base,
        // where the swatch's drawing begins.
        int x = entry.left();
        while (x < entry.right() && shown.pixelColor(x, entry.center().y()) == base)
            ++x;
        QVERIFY2(x < entry.right(), "a swatch is drawn");
        // That first pixel, the swatch's outer edge, must reach 3:1 against the dark base.
        QVERIFY(ContrastRatio(shown.pixelColor(x, entry.center().y()), base) >= 3);
    }

    void everyTextFitsWhateverSizeTheDesktopAsks_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("11 pt") << 11.0;
        QTest::newRow("14 pt") << 14.0;
    }

    void everyTextFitsWhateverSizeTheDesktopAsks() {
        QFETCH(double, points);
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(points);
        // Applied before ShowWindow so the form lays out with the larger font.
        QApplication::setFont(desktop);
        ShowWindow();
        for (const char *caption : {"Label9", "Label10", "Label11", "Label12"}) {
            auto *label = qobject_cast<QLabel *>(Control(caption));
            // The caption's advance width in the label's own font must not exceed the label's
            // width, or the text would be cut.
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     caption);
        }
        for (const char *name : {"OK", "Esc"}) {
            auto *button = qobject_cast<QPushButton *>(Control(name));
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <=
                         button->width(),
                     name);
        }
        auto *list = qobject_cast<QComboBox *>(Control("CB1"));
        // TextField gives the combo's text area, and each entry is measured against that width
        // rather than the whole widget's.
        const QRect field = TextField(*list);
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(list->itemText(row)) <=
                         field.width(),
                     qPrintable(list->itemText(row)));
        // The list stays at 9 pt while the application font is 11 or 14 pt.
        QCOMPARE(list->font().pointSizeF(), 9.0);
    }
};

RESISTOR_TEST_MAIN(DesktopThemeTest)
#include "desktop_theme_test.moc"
