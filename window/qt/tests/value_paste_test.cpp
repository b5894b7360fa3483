/*
 * Checks that Ctrl+V pressed outside every text field turns the clipboard's text into list
 * positions, band colours and panel labels, or leaves all of them as they were and shows a tooltip
 * that gives the reason. Each test opens a fresh window in init and destroys it in cleanup.
 * Pasting goes through PressCtrl, and the tests then read each list's ListIndex, the labels' text
 * and the bands' window colours. Some tests also choose entries and band counts through
 * UserDriver, the way a person would.
 */
#include "drop_down_list.h"
#include "form1.h"
#include "four_band_lists.h"
#include "result_signs.h"
#include "test_main.h"
#include "user_driver.h"
#include "window_test.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <algorithm>

using namespace window;

class ValuePasteTest : public WindowTest {
    Q_OBJECT

    Positions ListPositions() {
        // Positions come out in the order of Lists, so each expected Positions row is written in
        // that same order.
        Positions positions;
        for (const QString &name : Lists)
            positions << Control<DropDownList>(name)->ListIndex();
        return positions;
    }

    // Putting the keyboard on OK first makes the window's paste handle the key; with a list's
    // field focused, Ctrl+V pastes text into that field instead (see
    // inAListsFieldCtrlVPastesText).
    void PressCtrl(Qt::Key key) {
        Control("OK")->setFocus();
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
    }

private slots:
    void init() { ShowWindow(); }

    void cleanup() {
        // A refusal tooltip can stay visible after its window is gone; without hiding it, the next
        // row's tooltip check would read the old text.
        QToolTip::hideText();
        form.reset();
    }

    // Each row: what the clipboard holds, then the lists' positions, the value and tolerance
    // shown, and the tooltip that says why nothing changed.
    void ctrlVSetsTheListsToThePastedValue_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("refusal");
        // Rows that carry no tolerance leave the tolerance list at its start-up position 3, which
        // reads ± 10 %.
        const QString tenPercent = PlusMinus + " 10 %";

        // 4K7 is 47 × 10², so the digit lists take 4 and 7 and the multiplier takes row 2 (two
        // zeros), giving 4700.
        QTest::newRow("schematic code")
            << "4K7" << Positions{4, 7, 2, 3} << "R =  4700" << tenPercent << "";
        QTest::newRow("what Copiar writes, tolerance included")
            << "4700 " + Ohm + " " + PlusMinus + " 5 %" << Positions{4, 7, 2, 4} << "R =  4700"
            << PlusMinus + " 5 %"
            << "";
        QTest::newRow("ohms with R")
            << "47R" << Positions{4, 7, 0, 3} << "R =  47" << tenPercent << "";
        // Five ohms fits four bands as 0, 5 times one, so the first band is black.
        QTest::newRow("below ten ohms, the first band black")
            << "5 ohm" << Positions{0, 5, 0, 3} << "R =  5" << tenPercent << "";
        // 99 × 10⁹ uses multiplier row 9, the last of the ten digit rows.
        QTest::newRow("the largest")
            << "99 G" + Ohm << Positions{9, 9, 9, 3} << "R =  99000000000" << tenPercent << "";
        // A refused paste presses no OK, so both labels stay empty and every list keeps its
        // start-up position.
        QTest::newRow("four digits change nothing")
            << "4,751k" << Positions{0, 0, 0, 3} << ""
            << ""
            << "4.751 k" + Ohm + " necesita cuatro cifras; el m\u00E1s cercano: 4.75 k" + Ohm;
        QTest::newRow("a tolerance the list lacks changes nothing")
            << "4700 " + PlusMinus + " 3 %" << Positions{0, 0, 0, 3} << ""
            << "" << PlusMinus + " 3 % no es una tolerancia de la lista";
        QTest::newRow("words change nothing") << "cuatro mil" << Positions{0, 0, 0, 3} << ""
                                              << ""
                                              << "El texto pegado no es un valor de resistencia";
        // 1 << 20 is 1,048,576 sevens.
        QTest::newRow("a megabyte of digits changes nothing")
            << QString(1 << 20, '7') << Positions{0, 0, 0, 3} << ""
            << ""
            << "El texto pegado no es un valor de resistencia";
        QTest::newRow("an empty clipboard changes nothing")
            << "" << Positions{0, 0, 0, 3} << ""
            << ""
            << "El texto pegado no es un valor de resistencia";
    }

    void ctrlVSetsTheListsToThePastedValue() {
        QFETCH(QString, clipboard);
        QFETCH(Positions, positions);
        QFETCH(QString, value);
        QFETCH(QString, tolerance);
        QFETCH(QString, refusal);
        QApplication::clipboard()->setText(clipboard);
        PressCtrl(Qt::Key_V);
        QCOMPARE(ListPositions(), positions);
        QCOMPARE(Text("Label1"), value);
        QCOMPARE(Text("Label8"), tolerance);
        // With no tooltip shown, the expected refusal is the empty string.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), refusal);
    }

    void eachBandRepaintsAsAChoiceWould() {
        QApplication::clipboard()->setText("2M2 " + PlusMinus + " 1 %");
        PressCtrl(Qt::Key_V);
        // 22 × 10⁵ gives red, red, then green for five zeros, and brown for 1 %.
        const QStringList colours{"#ff0000", "#ff0000", "#00ff00", "#800000"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Control(Bands[i])->palette().color(QPalette::Window).name(), colours[i]);
    }

    // The keyboard stays on OK; a field without it shows no selection, as the platform's.
    void thePastedListsShowNoSelection() {
        QApplication::clipboard()->setText("4K7");
        PressCtrl(Qt::Key_V);
        for (const QString &name : Lists)
            QCOMPARE(Control<DropDownList>(name)->lineEdit()->selectedText(), "");
    }

    void pastingWhatCtrlCCopiedGivesTheSameReading() {
        // OK writes the reading, so Ctrl+C copies these positions. The second set of choices
        // changes every list, so the paste has to restore all four, and copying again must give
        // the same text.
        Do({"CB1 mouse 6", "CB2 mouse 8", "CB3 mouse 5", "CB4 mouse 2", "OK"});
        PressCtrl(Qt::Key_C);
        const QString copied = QApplication::clipboard()->text();
        Do({"CB1 mouse 1", "CB2 mouse 1", "CB3 mouse 1", "CB4 mouse 1", "OK"});
        PressCtrl(Qt::Key_V);
        QCOMPARE(ListPositions(), (Positions{6, 8, 5, 2}));
        PressCtrl(Qt::Key_C);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // Copiar's text of six bands, pasted while four are shown: six again, the same bands and the
    // same panel, coefficient included.
    void sixBandsCopiedArePastedBackAsSixIntoFour() {
        const UserDriver user(*form);
        user.ChooseBandCount(6);
        // With six bands, CB5 is the third digit and CB6 the coefficient: 475 × 10¹ = 4750.
        Do({"CB1 mouse 4", "CB2 mouse 7", "CB5 mouse 5", "CB3 mouse 1", "CB4 mouse 1",
            "CB6 mouse 2", "OK"});
        const QStringList lists{"CB1", "CB2", "CB5", "CB3", "CB4", "CB6"};
        const QStringList bands{"Label3", "Label4", "Label15", "Label5", "Label6", "Label17"};
        const auto shown = [&] {
            QStringList seen;
            for (qsizetype i = 0; i < lists.size(); ++i)
                seen << QString::number(Control<DropDownList>(lists[i])->ListIndex()) + " " +
                            Control(bands[i])->palette().color(QPalette::Window).name();
            return seen << Text("Label1") << Text("Label8") << Text("Label18");
        };
        const QStringList before = shown();
        QCOMPARE(before.mid(lists.size()),
                 (QStringList{"R =  4750", PlusMinus + " 1 %", "50 ppm/K"}));
        PressCtrl(Qt::Key_C);
        QCOMPARE(QApplication::clipboard()->text(),
                 "4750 " + Ohm + " " + PlusMinus + " 1 % 50 ppm/K");

        user.ChooseBandCount(4);
        // At four bands the window no longer has a CB6 child, so the paste has to create it again.
        QVERIFY(!Control("CB6"));
        PressCtrl(Qt::Key_V);
        QVERIFY(Control("CB6"));
        // Comparing the whole snapshot also checks every band's colour and the coefficient label.
        QCOMPARE(shown(), before);
    }

    // IEC 60062: brown is 100 ppm/K, and 10 kΩ with three digits is brown, black, black, red.
    void aTemperatureCoefficientShowsSixBands_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("positions"); // CB1, CB2, CB5, CB3, CB4, CB6
        QTest::addColumn<QString>("result");
        QTest::newRow("as the panel writes it")
            << "4,7 k" + Ohm + " " + PlusMinus + " 1 % 100 ppm/K" << QList<int>{4, 7, 0, 1, 1, 1}
            << "R =  4700";
        // The expected positions show that the size "0603" picks no band. 10k is 100 × 10², so the
        // multiplier takes row 2, and 1 % and 100 ppm are both row 1.
        QTest::newRow("a bill of materials' line")
            << "10k 0603 1% 100ppm" << QList<int>{1, 0, 0, 2, 1, 1} << "R =  10000";
    }

    void aTemperatureCoefficientShowsSixBands() {
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, positions);
        QFETCH(QString, result);
        QApplication::clipboard()->setText(clipboard);
        PressCtrl(Qt::Key_V);
        QList<int> shown;
        // Each lookup is checked first, because a missing list would mean the paste did not switch
        // to six bands.
        for (const char *list : {"CB1", "CB2", "CB5", "CB3", "CB4", "CB6"}) {
            auto *control = Control<DropDownList>(list);
            QVERIFY2(control, list);
            shown << control->ListIndex();
        }
        QCOMPARE(shown, positions);
        QCOMPARE(Text("Label1"), result);
        QCOMPARE(Text("Label8"), PlusMinus + " 1 %");
        QCOMPARE(Text("Label18"), "100 ppm/K");
        QCOMPARE(Control("Label17")->palette().color(QPalette::Window).name(), "#800000");
    }

    void inAListsFieldCtrlVPastesText() {
        const UserDriver user(*form);
        QApplication::clipboard()->setText("4K7");
        user.PasteInto(user.List("CB2"), "4K7");
        // The field's text no longer matches an entry, so CB2 selects none (-1). Since no OK was
        // pressed, the value label stays empty.
        QCOMPARE(ListPositions(), (Positions{0, -1, 0, 3}));
        QCOMPARE(Control<DropDownList>("CB2")->currentText(), "negr4K7");
        QCOMPARE(Text("Label1"), "");
    }

    void thePanelsMenuPastes() {
        QApplication::clipboard()->setText("1k");
        QMenu *menu = UserDriver::RightClickMenu(*Control("Label1"));
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        // The projection compares each action's text, including its ampersand, with the menu's
        // label.
        const auto paste = std::ranges::find(actions, "&Pegar valor", &QAction::text);
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        // trigger() runs the action without the menu's own click handling, so the menu is closed
        // here.
        menu->close();
        // 1k is 10 × 10², which gives 1, 0 and multiplier row 2; the tolerance keeps its start-up
        // position 3.
        QCOMPARE(ListPositions(), (Positions{1, 0, 2, 3}));
        QCOMPARE(Text("Label1"), "R =  1000");
    }
};

RESISTOR_TEST_MAIN(ValuePasteTest)
#include "value_paste_test.moc"
