#include "drop_down_list.h"
#include "form1.h"
#include "test_main.h"
#include "user_driver.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>

using namespace window;

namespace {

const QString Ohm(QChar(0x03A9));
const QString PlusMinus(QChar(0x00B1));
const QStringList Lists{"CB1", "CB2", "CB3", "CB4"};
using Positions = QList<int>;

} // namespace

class ValuePasteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    QString Text(const char *label) { return form->findChild<QLabel *>(label)->text(); }

    Positions ListPositions() {
        Positions positions;
        for (const QString &name : Lists)
            positions << form->findChild<DropDownList *>(name)->ListIndex();
        return positions;
    }

    void PressCtrl(Qt::Key key) {
        form->findChild<QWidget *>("OK")->setFocus();
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
    }

private slots:
    void init() {
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() {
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
        const QString tenPercent = PlusMinus + " 10 %";

        QTest::newRow("schematic code")
            << "4K7" << Positions{4, 7, 2, 3} << "R =  4700" << tenPercent << "";
        QTest::newRow("what Copiar writes, tolerance included")
            << "4700 " + Ohm + " " + PlusMinus + " 5 %" << Positions{4, 7, 2, 4} << "R =  4700"
            << PlusMinus + " 5 %"
            << "";
        QTest::newRow("ohms with R")
            << "47R" << Positions{4, 7, 0, 3} << "R =  47" << tenPercent << "";
        QTest::newRow("below ten ohms, the first band black")
            << "5 ohm" << Positions{0, 5, 0, 3} << "R =  5" << tenPercent << "";
        QTest::newRow("the largest")
            << "99 G" + Ohm << Positions{9, 9, 9, 3} << "R =  99000000000" << tenPercent << "";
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
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), refusal);
    }

    void eachBandRepaintsAsAChoiceWould() {
        QApplication::clipboard()->setText("2M2 " + PlusMinus + " 1 %");
        PressCtrl(Qt::Key_V);
        const QStringList bands{"Label3", "Label4", "Label5", "Label6"};
        const QStringList colours{"#ff0000", "#ff0000", "#00ff00", "#800000"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form->findChild<QWidget *>(bands[i])->palette().color(QPalette::Window).name(),
                     colours[i]);
    }

    // The keyboard stays on OK; a field without it shows no selection, as the platform's.
    void thePastedListsShowNoSelection() {
        QApplication::clipboard()->setText("4K7");
        PressCtrl(Qt::Key_V);
        for (const QString &name : Lists)
            QCOMPARE(form->findChild<DropDownList *>(name)->lineEdit()->selectedText(), "");
    }

    void pastingWhatCtrlCCopiedGivesTheSameReading() {
        const UserDriver user(*form);
        for (const char *step : {"CB1 mouse 6", "CB2 mouse 8", "CB3 mouse 5", "CB4 mouse 2", "OK"})
            user.Do(step);
        PressCtrl(Qt::Key_C);
        const QString copied = QApplication::clipboard()->text();
        for (const char *step : {"CB1 mouse 1", "CB2 mouse 1", "CB3 mouse 1", "CB4 mouse 1", "OK"})
            user.Do(step);
        PressCtrl(Qt::Key_V);
        QCOMPARE(ListPositions(), (Positions{6, 8, 5, 2}));
        PressCtrl(Qt::Key_C);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void inAListsFieldCtrlVPastesText() {
        const UserDriver user(*form);
        QApplication::clipboard()->setText("4K7");
        user.PasteInto(user.List("CB2"), "4K7");
        QCOMPARE(ListPositions(), (Positions{0, -1, 0, 3}));
        QCOMPARE(form->findChild<DropDownList *>("CB2")->currentText(), "negr4K7");
        QCOMPARE(Text("Label1"), "");
    }

    void thePanelsMenuPastes() {
        QApplication::clipboard()->setText("1k");
        auto *value = form->findChild<QLabel *>("Label1");
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    value->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(value, &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::ranges::find(actions, "&Pegar valor", &QAction::text);
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
        QCOMPARE(ListPositions(), (Positions{1, 0, 2, 3}));
        QCOMPARE(Text("Label1"), "R =  1000");
    }
};

RESISTOR_TEST_MAIN(ValuePasteTest)
#include "value_paste_test.moc"
