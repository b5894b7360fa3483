/*
 * Tests the window's reading aids: colour swatches in the open lists, a screen-reader notification
 * of each new result, the result panel's tooltip and copied text, the context menus, and the
 * spoken names of the bands. It also checks that turning these aids on leaves the window's pixels
 * unchanged. Each test starts from the window that init shows with ReadingAids::On. It drives that
 * window through Do with step strings and finds controls by object name. init and cleanup both pin
 * the C locale, so a test that sets another locale cannot leak it into the next one.
 */
#include "color_bands.h"
#include "form1.h"
#include "four_band_lists.h"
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
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace window;

namespace {

// Chooses digit 4, digit 7, zeros entry 2 and tolerance entry 4, then presses OK; the tests below
// expect this to read 4700 Ω ± 5 %.
const QStringList FourSevenHundredAtFivePercent{"CB1 mouse 4", "CB2 mouse 7", "CB3 mouse 2",
                                                "CB4 mouse 4", "OK"};

// Records the names a widget has each time it shows: what a screen reader hears of it.
class NotificationRecorder : public QObject {
public:
    // Holds references to both the widget and the list, so both must outlive the recorder; the
    // filter sits on this one widget only.
    NotificationRecorder(QWidget &widget, QStringList &shown) : widget_(widget), shown_(shown) {
        widget.installEventFilter(this);
    }

protected:
    // Returns false so the Show event still reaches the widget. The name is read when the widget
    // shows, so a widget shown twice is recorded twice, and a name change without a new show is
    // not recorded.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            shown_ += widget_.accessibleName();
        return false;
    }

private:
    QWidget &widget_;
    QStringList &shown_;
};

} // namespace

class ReadingAidsTest : public WindowTest {
    Q_OBJECT

private slots:
    // The locale is pinned before the window is built, so its first texts already use the C
    // separators.
    void init() {
        QLocale::setDefault(QLocale::c());
        ShowWindow(ReadingAids::On);
    }

    // The form is destroyed before the locale is restored, so no window from this test is left for
    // the next one.
    void cleanup() {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    void theWindowLooksExactlyAsWithoutThem_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("at start") << QStringList{};
        QTest::newRow("after a reading") << FourSevenHundredAtFivePercent;
        // Ending on a button keeps a blinking text cursor out of the picture.
        QTest::newRow("while previewing") << QStringList{"CB2 retype x", "CB3 type 4", "Tab"};
    }

    // Replays the same steps on a window without the aids and on one with them, then reports the
    // first pixel that differs, by its coordinates.
    void theWindowLooksExactlyAsWithoutThem() {
        QFETCH(QStringList, steps);
        // One window at a time, so that each is the active one while it is used.
        ShowWindow(ReadingAids::Off);
        Do(steps);
        // SettledGrab first handles posted events and waits for style animations to end, so a fade
        // still running cannot make the two pictures differ.
        const QImage without = SettledGrab(*form);
        ShowWindow(ReadingAids::On);
        Do(steps);
        const QImage with = SettledGrab(*form);
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
    }

    // Checks only the CB1 and CB4 lists. The expected colour for each row comes from
    // ToleranceBands for CB4 and from DigitBands for CB1.
    void openListsShowASwatchBeforeEveryEntry() {
        const UserDriver user(*form);
        for (const char *name : {"CB1", "CB4"}) {
            DropDownList &list = user.List(name);
            user.Open(list);
            QAbstractItemView *view = list.view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            const auto *delegate = dynamic_cast<SwatchDelegate *>(view->itemDelegate());
            QVERIFY(delegate);
            // The viewport is grabbed once per list, so every row of that list is read from the
            // same picture.
            const QImage shown = view->viewport()->grab().toImage();
            for (int row = 0; row < list.count(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                const QColor swatch = delegate->SwatchFor(row);
                QCOMPARE(swatch, ToQColor(list.objectName() == "CB4"
                                              ? colorcode::ToleranceBands[std::size_t(row)].color
                                              : colorcode::DigitBands[std::size_t(row)].color));
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = view->visualRect(index);
                const QSize needed = view->itemDelegate()->sizeHint(option, index);
                // The delegate's size hint must fit the viewport, so the swatch cannot push the
                // entry's text out of view.
                QVERIFY2(needed.width() <= view->viewport()->width(), "the entry is not clipped");
                // The swatch sits at the start of the entry, its border dark.
                const QRect entry = view->visualRect(index);
                const QColor border(64, 64, 64);
                // Scans at most 24 pixels from the entry's left edge, along its vertical middle,
                // for the dark border. For example, if the border is found at left + 4, the fill
                // is checked at left + 6.
                int x = entry.left();
                while (x < entry.left() + 24 && shown.pixelColor(x, entry.center().y()) != border)
                    ++x;
                QVERIFY2(x < entry.left() + 24, qPrintable(list.itemText(row) + ": no swatch"));
                QCOMPARE(shown.pixelColor(x + 2, entry.center().y()), swatch);
            }
            // Escape closes this popup before the next list is opened.
            UserDriver::Key(Qt::Key_Escape);
        }
    }

    // Screen readers hear the result as a notification that shows after an OK that changed the
    // panel, named in the panel's words; the focus stays on OK.
    void okThatChangesThePanelShowsItsResultAsANotification_data() {
        // The heard column lists every name the announcement showed, in order.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a reading") << FourSevenHundredAtFivePercent
                                   << QStringList{"R =  4700 " + Ohm + " " + PlusMinus + " 5 %"};
        // The second OK leaves the panel as it was, so only one notification is expected.
        QTest::newRow("OK twice is heard once")
            << QStringList{"OK", "OK"} << QStringList{"R =  0 " + Ohm + " " + PlusMinus + " 10 %"};
        QTest::newRow("a new reading is heard again")
            << QStringList{"OK", "CB1 mouse 1", "OK"}
            << QStringList{"R =  0 " + Ohm + " " + PlusMinus + " 10 %",
                           "R =  10 " + Ohm + " " + PlusMinus + " 10 %"};
        // Typing x into CB4 leaves no tolerance selected, and the OK that follows adds no
        // notification.
        QTest::newRow("OK with no tolerance selected says nothing new")
            << QStringList{"OK", "CB4 type x", "CB1 mouse 5", "OK"}
            << QStringList{"R =  0 " + Ohm + " " + PlusMinus + " 10 %"};
    }

    // The recorder is attached after init has shown the window, so it counts only the shows that
    // the steps cause.
    void okThatChangesThePanelShowsItsResultAsANotification() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        auto *announcement = Control("Announcement");
        QVERIFY(announcement);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(announcement);
        QCOMPARE(spoken->role(), QAccessible::Notification);
        QStringList shown;
        NotificationRecorder recorder(*announcement, shown);
        Do(steps);
        QCOMPARE(shown, heard);
        QCOMPARE(QApplication::focusWidget(), Control("OK"));
    }

    // Each row gives steps, a default locale, the expected tooltip and the expected copied text;
    // an empty tooltip means none, and an empty copied text means Ctrl+C copies nothing.
    void theResultPanelDescribesWhatItShows_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("copied");
        const QLocale c = QLocale::c(), spanish(QLocale::Spanish, QLocale::Spain);
        const QString InE6 = "\nserie E6 (tambi\u00E9n E12 y E24)";
        QTest::newRow("nothing shown") << QStringList{} << c << ""
                                       << "";
        QTest::newRow("OK at start")
            << QStringList{"OK"} << c
            << "0 " + Ohm + "\nde 0 " + Ohm + " a 0 " + Ohm + "\nno normalizado"
            << "0 " + Ohm + " " + PlusMinus + " 10 %";
        // 5 % of 4700 is 235, which gives 4465 to 4935. The tooltip shortens the value to 4.7 k,
        // while the copied text keeps the full 4700.
        QTest::newRow("4700 at 5 percent")
            << FourSevenHundredAtFivePercent << c
            << "4.7 k" + Ohm + "\nde 4465 " + Ohm + " a 4935 " + Ohm + InE6
            << "4700 " + Ohm + " " + PlusMinus + " 5 %";
        // Only the tooltip follows the Spanish separator; the copied text stays the same in both
        // locales.
        QTest::newRow("the locale's separator")
            << FourSevenHundredAtFivePercent << spanish
            << "4,7 k" + Ohm + "\nde 4465 " + Ohm + " a 4935 " + Ohm + InE6
            << "4700 " + Ohm + " " + PlusMinus + " 5 %";
        QTest::newRow("a fractional range")
            << QStringList{"CB1 mouse 1", "CB4 mouse 4", "OK"} << spanish
            << "10 " + Ohm + "\nde 9,5 " + Ohm + " a 10,5 " + Ohm + InE6
            << "10 " + Ohm + " " + PlusMinus + " 5 %";
        // Digits 9 and 9 with nine zeros give 99000000000, and tolerance entry 0 gives 20 %. 20 %
        // of 99000000000 is 19800000000, which gives 79200000000 to 118800000000.
        QTest::newRow("the largest reading")
            << QStringList{"CB1 mouse 9", "CB2 mouse 9", "CB3 mouse 9", "CB4 mouse 0", "OK"} << c
            << "99 G" + Ohm + "\nde 79200000000 " + Ohm + " a 118800000000 " + Ohm +
                   "\nno normalizado; E24 m\u00E1s cercano: 100 G" + Ohm
            << "99000000000 " + Ohm + " " + PlusMinus + " 20 %";
        // While the value is only being previewed, no tolerance is shown, so the tooltip has no
        // range line and the copied text has no tolerance.
        QTest::newRow("a preview with no tolerance shown")
            << QStringList{"CB1 mouse 4", "CB2 mouse 7", "CB3 open", "CB3 retype r"} << c
            << "4.7 k" + Ohm + InE6 << "4700 " + Ohm;
        // After an OK at 1 %, a preview of 40 keeps that tolerance: 0.4 either side gives 39.6 to
        // 40.4.
        QTest::newRow("a preview after OK keeps the tolerance shown")
            << QStringList{"CB4 mouse 1", "OK", "CB1 open", "CB1 retype Am"} << c
            << "40 " + Ohm + "\nde 39.6 " + Ohm + " a 40.4 " + Ohm +
                   "\nno normalizado; E24 m\u00E1s cercano: 39 " + Ohm
            << "40 " + Ohm + " " + PlusMinus + " 1 %";
        QTest::newRow("a preview of nothing") << QStringList{"OK", "CB2 type x"} << c << ""
                                              << "";
    }

    void theResultPanelDescribesWhatItShows() {
        QFETCH(QStringList, steps);
        QFETCH(QLocale, locale);
        QFETCH(QString, tooltip);
        QFETCH(QString, copied);
        QLocale::setDefault(locale);
        Do(steps);
        // Escape closes any list a step left open, as the CB3 open step does, before the panel is
        // read.
        UserDriver::Key(Qt::Key_Escape);
        QCOMPARE(ResultTooltip(*form), tooltip);
        QCOMPARE(ShownResult(*form), copied);

        // The tooltip a person gets by resting the pointer on the panel.
        auto *value = Control<QLabel>("Label1");
        // The help event at (10, 10) inside Label1 is how the tooltip of a resting pointer reaches
        // the label.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), value->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(value, &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
        QToolTip::hideText();

        // Ctrl+C, wherever the focus is in the window.
        QApplication::clipboard()->setText("before");
        Control("OK")->setFocus();
        // The key goes to the form while OK has the focus, so the shortcut must work across the
        // whole window.
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? "before" : copied);
    }

    // With nothing shown Copiar is greyed, and so is Pegar valor with no text to paste; their
    // shortcuts work again once the menu closes.
    void theMenuGreysWhatItCannotDoNow() {
        // An empty clipboard is what greys the paste action here.
        QApplication::clipboard()->clear();
        QMenu *menu = UserDriver::RightClickMenu(*Control("Shape2"));
        QVERIFY(menu);
        QStringList greyed;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator() && !action->isEnabled())
                greyed << action->text();
        menu->close();
        QCOMPARE(greyed, (QStringList{"&Copiar", "&Pegar valor"}));
        // The paste shortcut is tried only after no popup is left active, as the comment above
        // requires.
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        // Pasting 4K7 is expected to set the panel to R =  4700.
        QApplication::clipboard()->setText("4K7");
        Control("OK")->setFocus();
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Control<QLabel>("Label1")->text(), "R =  4700");
    }

    void thePanelsContextMenuCopies() {
        Do(FourSevenHundredAtFivePercent);
        QApplication::clipboard()->setText("before");
        QMenu *menu = UserDriver::RightClickMenu(*Control("Label8"));
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text();
        // The separator appears in this list as an action with empty text; the first action is the
        // one triggered below.
        QCOMPARE(texts, (QStringList{"&Copiar", "&Pegar valor", "", "&4 bandas", "&5 bandas",
                                     "&6 bandas"}));
        menu->actions().front()->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), "4700 " + Ohm + " " + PlusMinus + " 5 %");
    }

    // The drawing and the window's background offer the same menu; a list keeps its own.
    void theDrawingAndTheBackgroundOfferTheWindowsMenuAndAListItsOwn() {
        // Sends a mouse context-menu event to each target; each one must open a menu with the same
        // six actions, separator included. The form itself is hit at (3, 3).
        for (const char *item : {"Label7", "Label5", "Line2", "Shape1", "Label12", "Form1"}) {
            QWidget *target = item == QString("Form1") ? form.get() : Control(item);
            const QPoint at = item == QString("Form1") ? QPoint(3, 3) : QPoint(1, 1);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &menuEvent);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY2(menu, item);
            QCOMPARE(menu->actions().size(), 6);
            menu->close();
        }
        // The point is mapped into the form's coordinates over CB1; sent to the form, it must open
        // no popup.
        const QPoint onList = Control("CB1")->geometry().topLeft() + QPoint(3, 3);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, onList, form->mapToGlobal(onList));
        QApplication::sendEvent(form.get(), &menuEvent);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void bandsSayWhatTheyShow_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("at start") << QStringList{}
                                  << QStringList{"1era cifra: negr, 0", "2a cifra: negr, 0",
                                                 "No. de ceros: negr, 0",
                                                 "Toleranc.: plata, " + PlusMinus + " 10 %"};
        QTest::newRow("after choices")
            << FourSevenHundredAtFivePercent
            << QStringList{"1era cifra: amari, 4", "2a cifra: violet, 7", "No. de ceros: rojo, 2",
                           "Toleranc.: or, " + PlusMinus + " 5 %"};
        // Typing zz after choosing 3 keeps 3 and its colour; one step down in CB4 gives 5 %.
        QTest::newRow("typing keeps the band and its name")
            << QStringList{"CB1 mouse 3", "CB1 type zz", "CB4 down 1"}
            << QStringList{"1era cifra: naranj, 3", "2a cifra: negr, 0", "No. de ceros: negr, 0",
                           "Toleranc.: or, " + PlusMinus + " 5 %"};
    }

    // Each of the four bands must have a name of the form label: colour, value, and a description
    // that is not empty.
    void bandsSayWhatTheyShow() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, names);
        Do(steps);
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *band = QAccessible::queryAccessibleInterface(Control(Bands[i]));
            QCOMPARE(band->text(QAccessible::Name), names[i]);
            QVERIFY(!band->text(QAccessible::Description).isEmpty());
        }
    }
};

// The test's main fixes the platform, a scale of 1, 96 DPI, no desktop theme and the C locale
// before it runs the tests.
RESISTOR_TEST_MAIN(ReadingAidsTest)
#include "reading_aids_test.moc"
