/*
 * Drives the resistor window as a person would and checks the drop-down lists, the band colours
 * and the value and tolerance labels. userSessions_data pairs scripts of steps with expected
 * outcomes, and userSessions replays each one through UserDriver. It then compares each list's
 * index and text and its band's colour, walking the Lists and Bands names in order. init shows a
 * fresh window before each test or data row and cleanup resets it, so every script starts from the
 * start row's state. The remaining tests spy on Click and Change: choices raise Click and recolour
 * a band, while edits raise Change and refresh the value preview.
 */
#include "form1.h"
#include "four_band_lists.h"
#include "test_main.h"
#include "user_driver.h"
#include "window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace window;

class FormBehaviourTest : public WindowTest {
    Q_OBJECT

    QString BandColor(const QString &band) {
        // Returns the band's Window colour as a lowercase #rrggbb name, the form the expected
        // strings in userSessions_data take.
        return Control(band)->palette().color(QPalette::Window).name();
    }

private slots:
    void init() { ShowWindow(); }

    void cleanup() { form.reset(); }

    void startsFilledWithBlackBandsAndSilverTolerance() {
        // Entries must match exactly, trailing spaces included, as in "rojo " here and "plata " in
        // the tolerance list.
        const QStringList digits{"negr", "marron", "rojo ",  "naranj", "amari",
                                 "verd", "azul",   "violet", "gris",   "blanc"};
        for (const char *name : {"CB1", "CB2", "CB3"}) {
            auto *list = Control<DropDownList>(name);
            QCOMPARE(list->count(), 10);
            for (int row = 0; row < 10; ++row)
                QCOMPARE(list->itemText(row), digits[row]);
        }
        auto *tolerance = Control<DropDownList>("CB4");
        QCOMPARE(tolerance->count(), 5);
        QCOMPARE(tolerance->itemText(3), "plata ");
        QCOMPARE(tolerance->itemText(4), "or");

        QCOMPARE(QApplication::focusWidget(), Control("OK"));
    }

    void aListStartsWithNothingSelected() {
        DropDownList list;
        QSignalSpy clicks(&list, &DropDownList::Click);
        list.AddItem("negr");
        list.AddItem("marron");
        // A list built outside the form starts at -1 with empty text, and adding entries neither
        // selects one nor raises Click.
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.currentText(), "");
        QCOMPARE(clicks.count(), 0);
        // A choice made from code raises Click once, like a person's choice.
        list.SetListIndex(1);
        QCOMPARE(list.ListIndex(), 1);
        QCOMPARE(list.currentText(), "marron");
        QCOMPARE(clicks.count(), 1);
    }

    // Each row is what a person does, then what the window shows: the lists' positions and
    // texts, the four band colours, and the value and tolerance labels.
    void userSessions_data() {
        QTest::addColumn<QStringList>("steps");
        // Four expected list indices in the order of Lists; -1 means no entry is selected.
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tolerance");

        // Lowercase hex names, to match what BandColor returns; gold and silver are the tolerance
        // entries 4 and 3.
        const QString black = "#000000", silver = "#e0e0e0", gold = "#ffc080", yellow = "#ffff00",
                      violet = "#c000c0", red = "#ff0000", green = "#00ff00", brown = "#800000",
                      white = "#ffffff", orange = "#ff8000";
        // U+00B1, the plus-minus sign that begins the tolerance label.
        const QString plusMinus = QString(QChar(0x00B1));

        // Until OK, both labels are empty; the start selects black in the digit lists and silver
        // for tolerance.
        QTest::newRow("start") << QStringList{} << Positions{0, 0, 0, 3}
                               << QStringList{"negr", "negr", "negr", "plata "}
                               << QStringList{black, black, black, silver} << ""
                               << "";
        // OK writes "R =  " with two spaces before the digits; three black bands give 00 times 10
        // to the 0, printed as 0.
        QTest::newRow("OK after start")
            << QStringList{"OK"} << Positions{0, 0, 0, 3}
            << QStringList{"negr", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << "R =  0" << plusMinus + " 10 %";
        QTest::newRow("choices by mouse recolour the bands and change no text")
            << QStringList{"CB1 mouse 4", "CB2 mouse 7", "CB3 mouse 2", "CB4 mouse 4"}
            << Positions{4, 7, 2, 4} << QStringList{"amari", "violet", "rojo ", "or"}
            << QStringList{yellow, violet, red, gold} << ""
            << "";
        // Worked value: digits 4 and 7 with multiplier entry 2 give 47 times 10 squared, 4700;
        // gold gives 5 %.
        QTest::newRow("OK after choices")
            << QStringList{"CB1 mouse 4", "CB2 mouse 7", "CB3 mouse 2", "CB4 mouse 4", "OK"}
            << Positions{4, 7, 2, 4} << QStringList{"amari", "violet", "rojo ", "or"}
            << QStringList{yellow, violet, red, gold} << "R =  4700" << plusMinus + " 5 %";
        // 99 times 10 to the 9 is 99000000000, beyond the 32-bit int range; the second OK writes
        // the same text again.
        QTest::newRow("OK twice writes the same again")
            << QStringList{"CB1 mouse 9", "CB2 mouse 9", "CB3 mouse 9", "OK", "OK"}
            << Positions{9, 9, 9, 3} << QStringList{"blanc", "blanc", "blanc", "plata "}
            << QStringList{white, white, white, silver} << "R =  99000000000"
            << plusMinus + " 10 %";
        // Mouse choices after OK recolour the bands but leave both labels as OK last wrote them.
        QTest::newRow("choices after OK keep the texts")
            << QStringList{"OK", "CB1 mouse 1", "CB4 mouse 1"} << Positions{1, 0, 0, 1}
            << QStringList{"marron", "negr", "negr", "marron"}
            << QStringList{brown, black, black, brown} << "R =  0" << plusMinus + " 10 %";
        // Each arrow press in a closed list is a choice: five downs reach 5, and one up returns to
        // 4.
        QTest::newRow("arrow keys with the list closed")
            << QStringList{"CB1 down 5", "CB1 up 1", "CB3 down 3"} << Positions{4, 0, 3, 3}
            << QStringList{"amari", "negr", "naranj", "plata "}
            << QStringList{yellow, black, orange, silver} << ""
            << "";
        QTest::newRow("arrow keys stop at the last entry")
            << QStringList{"CB4 down 3"} << Positions{0, 0, 0, 4}
            << QStringList{"negr", "negr", "negr", "or"} << QStringList{black, black, black, gold}
            << ""
            << "";
        QTest::newRow("arrow keys in the open list choose as they go")
            << QStringList{"CB2 open", "CB2 down 5"} << Positions{0, 5, 0, 3}
            << QStringList{"negr", "verd", "negr", "plata "}
            << QStringList{black, green, black, silver} << ""
            << "";
        QTest::newRow("Enter in the open list keeps the entry")
            << QStringList{"CB2 open", "CB2 down 2", "Enter", "OK"} << Positions{0, 2, 0, 3}
            << QStringList{"negr", "rojo ", "negr", "plata "}
            << QStringList{black, red, black, silver} << "R =  2" << plusMinus + " 10 %";
        QTest::newRow("the wheel chooses nothing, with the keyboard on the list or elsewhere")
            << QStringList{"CB3 wheel down", "CB2 mouse 1", "CB2 wheel down", "CB2 wheel down"}
            << Positions{0, 1, 0, 3} << QStringList{"negr", "marron", "negr", "plata "}
            << QStringList{black, brown, black, silver} << ""
            << "";
        QTest::newRow("a choice made from code paints its band")
            << QStringList{"CB1 code 6"} << Positions{6, 0, 0, 3}
            << QStringList{"azul", "negr", "negr", "plata "}
            << QStringList{"#0000ff", black, black, silver} << ""
            << "";
        // Typing appends to the closed list's text and unselects it, while the band keeps its last
        // colour; with a digit list unselected, the value stays empty.
        QTest::newRow("typing in a closed list selects nothing and shows no value")
            << QStringList{"CB1 type x"} << Positions{-1, 0, 0, 3}
            << QStringList{"negrx", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        // Retyping replaces the text; "v" begins both verd and violet, but nothing is completed or
        // selected.
        QTest::newRow("typing the start of an entry completes nothing")
            << QStringList{"CB2 retype v"} << Positions{0, -1, 0, 3}
            << QStringList{"negr", "v", "negr", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        // After OK, typing blanks the value label, whose preview needs every digit list selected,
        // but leaves the tolerance label as it was.
        QTest::newRow("typing keeps the tolerance shown")
            << QStringList{"OK", "CB1 type x"} << Positions{-1, 0, 0, 3}
            << QStringList{"negrx", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << "" << plusMinus + " 10 %";
        // Even text equal to an entry stays unselected on Enter, and in the next row on Tab.
        QTest::newRow("an exact entry typed and Enter selects nothing")
            << QStringList{"CB2 retype verd", "Enter"} << Positions{0, -1, 0, 3}
            << QStringList{"negr", "verd", "negr", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        QTest::newRow("an exact entry typed and focus leaving selects nothing")
            << QStringList{"CB2 retype verd", "Tab"} << Positions{0, -1, 0, 3}
            << QStringList{"negr", "verd", "negr", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        // From -1, one down press selects entry 0, and OK then writes a value again.
        QTest::newRow("an arrow after typing chooses again")
            << QStringList{"CB1 type x", "CB1 down 1", "OK"} << Positions{0, 0, 0, 3}
            << QStringList{"negr", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << "R =  0" << plusMinus + " 10 %";
        // In an open list the match ignores case, so "AM" selects amari at 4 while the field keeps
        // "AM". There is no Click, so the band stays black, yet the preview of 4, 0 and multiplier
        // 0 shows 40.
        QTest::newRow("typing in the open list selects the first entry that begins with it")
            << QStringList{"CB1 open", "CB1 retype AM"} << Positions{4, 0, 0, 3}
            << QStringList{"AM", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << "40"
            << "";
        QTest::newRow("typing in the open list with no match selects nothing")
            << QStringList{"CB3 open", "CB3 retype q"} << Positions{0, 0, -1, 3}
            << QStringList{"negr", "negr", "q", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        QTest::newRow("an arrow in a list opened with nothing selected takes the first entry")
            << QStringList{"CB2 type q", "CB2 open", "CB2 down 1"} << Positions{0, 0, 0, 3}
            << QStringList{"negr", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        // Opening selects the field's whole text, so typing "am" replaces "negr" rather than
        // appending to it.
        QTest::newRow("opening shows the entry whole, so typing replaces it")
            << QStringList{"CB1 open", "CB1 type am"} << Positions{4, 0, 0, 3}
            << QStringList{"am", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << "40"
            << "";
        QTest::newRow("opening, typing and Enter keep the typed text, choosing nothing")
            << QStringList{"CB1 open", "CB1 type am", "Enter"} << Positions{4, 0, 0, 3}
            << QStringList{"am", "negr", "negr", "plata "}
            << QStringList{black, black, black, silver} << "40"
            << "";
        // Opening matches "VE" to verd at 5 and shows that entry's text, but the band stays black
        // and the value stays empty.
        QTest::newRow("opening takes the first entry the typed text begins, choosing nothing")
            << QStringList{"CB2 retype VE", "CB2 open"} << Positions{0, 5, 0, 3}
            << QStringList{"negr", "verd", "negr", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
        // The down presses recolour the band red; typing then replaces the selected "rojo " with
        // "v" and unselects, and the band keeps red.
        QTest::newRow("typing after an arrow's choice replaces the entry")
            << QStringList{"CB1 down 2", "CB1 type v"} << Positions{-1, 0, 0, 3}
            << QStringList{"v", "negr", "negr", "plata "} << QStringList{red, black, black, silver}
            << ""
            << "";
        // Matching "az" selects azul at 6 while the band keeps the orange of entry 3; the preview,
        // 00 times 10 to the 6, prints as 0.
        QTest::newRow("typing after a choice in the open list replaces the entry")
            << QStringList{"CB3 open", "CB3 down 3", "CB3 type az"} << Positions{0, 0, 6, 3}
            << QStringList{"negr", "negr", "az", "plata "}
            << QStringList{black, black, orange, silver} << "0"
            << "";
        // CB2, chosen last, has its whole text selected, so one backspace empties it; in CB1 the
        // backspace removes only the trailing space of "rojo ".
        QTest::newRow("backspace edits too, deleting a chosen entry's selected text")
            << QStringList{"CB1 mouse 2", "CB2 mouse 2", "CB2 backspace 1", "CB1 backspace 1"}
            << Positions{-1, -1, 0, 3} << QStringList{"rojo", "", "negr", "plata "}
            << QStringList{red, red, black, silver} << ""
            << "";
        // A paste over a chosen entry's selected text: the platform's list keeps the entry when
        // the field is left showing its very text, raising Change (the preview) but no Click.
        QTest::newRow("pasting a mouse choice's own text keeps the entry")
            << QStringList{"CB4 mouse 2", "CB4 paste rojo "} << Positions{0, 0, 0, 2}
            << QStringList{"negr", "negr", "negr", "rojo "} << QStringList{black, black, black, red}
            << ""
            << "";
        // The wheel leaves entry 4 in place, so pasting its exact text keeps it, and the Change
        // preview shows 40.
        QTest::newRow("pasting a mouse choice's own text after the wheel keeps it and previews it")
            << QStringList{"CB1 mouse 4", "CB1 wheel down", "CB1 paste amari"}
            << Positions{4, 0, 0, 3} << QStringList{"amari", "negr", "negr", "plata "}
            << QStringList{yellow, black, black, silver} << "40"
            << "";
        QTest::newRow("pasting an arrow's choice's own text keeps the entry and previews it")
            << QStringList{"CB1 down 3", "CB1 paste naranj"} << Positions{3, 0, 0, 3}
            << QStringList{"naranj", "negr", "negr", "plata "}
            << QStringList{orange, black, black, silver} << "30"
            << "";
        // "rojo" without its trailing space is not the entry's text, so the list unselects.
        QTest::newRow("pasting any other text over a choice selects nothing")
            << QStringList{"CB1 mouse 2", "CB1 paste rojo"} << Positions{-1, 0, 0, 3}
            << QStringList{"rojo", "negr", "negr", "plata "}
            << QStringList{red, black, black, silver} << ""
            << "";
        // Unlike the open-list match while typing, a paste must match case exactly to keep the
        // entry.
        QTest::newRow("pasting a choice's text in another case selects nothing")
            << QStringList{"CB1 down 3", "CB1 paste NARANJ"} << Positions{-1, 0, 0, 3}
            << QStringList{"NARANJ", "negr", "negr", "plata "}
            << QStringList{orange, black, black, silver} << ""
            << "";
        // The first OK writes 40 from entries 4, 0 and 0. With CB4 unselected, the second OK
        // rewrites nothing, so the labels keep 40 and 10 % though CB1 now shows verd.
        QTest::newRow("OK after typing in the tolerance list changes nothing")
            << QStringList{"CB1 mouse 4", "OK", "CB4 type x", "CB1 mouse 5", "OK"}
            << Positions{5, 0, 0, -1} << QStringList{"verd", "negr", "negr", "plata x"}
            << QStringList{green, black, black, silver} << "R =  40" << plusMinus + " 10 %";
        QTest::newRow("OK with a digit list unselected changes nothing")
            << QStringList{"CB3 type 1", "OK"} << Positions{0, 0, -1, 3}
            << QStringList{"negr", "negr", "negr1", "plata "}
            << QStringList{black, black, black, silver} << ""
            << "";
    }

    void userSessions() {
        QFETCH(QStringList, steps);
        QFETCH(Positions, positions);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, bands);
        QFETCH(QString, value);
        QFETCH(QString, tolerance);

        // Each step string names a list with an action and its argument, a key such as Enter or
        // Tab, or a button such as OK, as the rows above use them.
        const UserDriver user(*form);
        for (const QString &step : steps)
            user.Do(step);
        // Each list and its band are compared as a pair, index i of Lists and Bands against column
        // entry i of the row.
        for (int i = 0; i < 4; ++i) {
            auto *list = Control<DropDownList>(Lists[i]);
            QCOMPARE(list->ListIndex(), positions[i]);
            QCOMPARE(list->currentText(), texts[i]);
            QCOMPARE(BandColor(Bands[i]), bands[i]);
        }
        QCOMPARE(Control<QLabel>("Label1")->text(), value);
        QCOMPARE(Control<QLabel>("Label8")->text(), tolerance);
    }

    void theValuePreviewFollowsTheDigitLists() {
        const UserDriver user(*form);
        // Entries 4 and 7 set the first two digits; retyping "r" in the open CB3 selects rojo,
        // multiplier 2, and the preview reads 4700.
        user.Do("CB1 mouse 4");
        user.Do("CB2 mouse 7");
        user.Do("CB3 open");
        user.Do("CB3 retype r");
        QCOMPARE(Control<QLabel>("Label1")->text(), "4700");
        user.Do("CB3 type o");
        // "ro" still begins rojo first, so the preview is unchanged.
        QCOMPARE(Control<QLabel>("Label1")->text(), "4700");
        user.Do("Escape");
        user.Do("CB2 retype x");
        // After Escape, CB2 holds text no entry matches, so it is unselected and the preview
        // blanks.
        QCOMPARE(Control<QLabel>("Label1")->text(), "");
    }

    void typingKeepsTheCursorWhereItWas() {
        const UserDriver user(*form);
        auto &list = *Control<DropDownList>("CB1");
        user.Focus(list);
        // Home puts the cursor before "negr"; the typed text goes there, and the cursor stays
        // after it at 2 instead of jumping to the end.
        QTest::keyClick(&list, Qt::Key_Home);
        user.Type("ab");
        QCOMPARE(list.currentText(), "abnegr");
        QCOMPARE(list.lineEdit()->cursorPosition(), 2);
    }

    void typingNeverRaisesClickAndChoosingNeverRaisesChange() {
        const UserDriver user(*form);
        auto &list = *Control<DropDownList>("CB4");
        QSignalSpy clicks(&list, &DropDownList::Click);
        QSignalSpy changes(&list, &DropDownList::Change);
        user.Do("CB4 type zz");
        QCOMPARE(clicks.count(), 0);
        // Each typed character raises Change once, two for "zz".
        QCOMPARE(changes.count(), 2);
        user.Do("CB4 mouse 1");
        user.Do("CB4 down 2");
        // One mouse choice and two down presses give three Click signals, and none of them raises
        // Change.
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(changes.count(), 2);
    }

    // The platform's list, after a choice and a paste of the entry's own text over it.
    void pastingAChoicesOwnTextRaisesChangeOnceAndNoClick() {
        const UserDriver user(*form);
        auto &list = *Control<DropDownList>("CB4");
        user.Do("CB4 mouse 2");
        // The spies start after the mouse choice, so its Click is not counted.
        QSignalSpy clicks(&list, &DropDownList::Click);
        QSignalSpy changes(&list, &DropDownList::Change);
        user.Do("CB4 paste rojo ");
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(list.ListIndex(), 2);
    }

    // Tab selects a list's whole text; opening the list, when no entry begins that text, keeps
    // it selected, as the platform's list does.
    void openingAListWhoseTextNoEntryBeginsKeepsItSelected() {
        const UserDriver user(*form);
        auto &field = *Control<DropDownList>("CB2")->lineEdit();
        user.Do("CB2 type x");
        for (int i = 0; i < 6; ++i) // round the keyboard order back to CB2
            user.Do("Tab");
        QVERIFY(field.hasFocus());
        // Arriving by Tab selects the whole text, "negrx".
        QCOMPARE(field.selectedText(), "negrx");
        user.Do("CB2 open");
        // No entry begins "negrx", so opening leaves the selection as it was.
        QCOMPARE(field.selectedText(), "negrx");
    }

    // The platform's list chooses the end entry again; the band shows the same colour.
    void anArrowAtEitherEndChoosesAgain() {
        const UserDriver user(*form);
        auto &list = *Control<DropDownList>("CB4");
        QSignalSpy clicks(&list, &DropDownList::Click);
        user.Do("CB4 down 3");
        // From 3, the first down moves to 4, and the two presses at the end choose 4 again, each
        // raising Click.
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(list.ListIndex(), 4);
        user.Do("CB4 open");
        user.Do("CB4 down 1");
        // In the open list too, a down press at the last entry raises Click again.
        QCOMPARE(clicks.count(), 4);
        QCOMPARE(list.ListIndex(), 4);
    }

    void enterInAnOpenListWithNothingHighlightedClosesIt() {
        const UserDriver user(*form);
        auto &list = *Control<DropDownList>("CB2");
        user.Do("CB2 type x");
        user.Do("CB2 open");
        QVERIFY(list.view()->isVisible());
        user.Do("Enter");
        // Enter closes the popup without choosing: the index stays -1 and the typed text remains.
        QVERIFY(!list.view()->isVisible());
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.currentText(), "negrx");
    }

    void salirClosesTheWindow() {
        const UserDriver user(*form);
        // "Esc" names the second button, as the font test's button list shows, and clicking it
        // hides the form.
        user.Do("Esc");
        QVERIFY(!form->isVisible());
    }
};

RESISTOR_TEST_MAIN(FormBehaviourTest)
#include "form_behaviour_test.moc"
