#include "form1.h"
#include "test_main.h"
#include "user_driver.h"

#include <QPaintEvent>
#include <QTest>

using namespace window;

namespace {

// Records what every widget of one window paints, in the window's coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget &window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }

    QRegion painted;
    QSet<QString> paintedItems;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget &&
            (widget == &window_ || window_.isAncestorOf(widget))) {
            const QRect rect = static_cast<QPaintEvent *>(event)->rect();
            painted += QRect(widget->mapTo(&window_, rect.topLeft()), rect.size());
            paintedItems += widget->objectName();
        }
        return false;
    }

private:
    QWidget &window_;
};

// Whether the program has handled all it was asked to, painting included. Qt asks a window to
// repaint with a posted event of low priority, so a marker posted after that request with the
// same priority arrives after it. What was handled before the marker may have asked for more:
// rounds go on until one in which nothing but the marker arrived.
class HandledAll : public QObject {
public:
    HandledAll() {
        QApplication::instance()->installEventFilter(this);
        PostMarker();
    }

    bool operator()() {
        if (!markerArrived_)
            return false;
        if (!busy_)
            return true;
        PostMarker();
        return false;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *) override {
        busy_ = busy_ || receiver != this;
        return false;
    }

    void customEvent(QEvent *) override { markerArrived_ = true; }

private:
    void PostMarker() {
        markerArrived_ = busy_ = false;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

    bool markerArrived_ = false;
    bool busy_ = false;
};

void LetItPaint() {
    HandledAll handled;
    QVERIFY(QTest::qWaitFor([&handled] { return handled(); }));
}

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT

private slots:
    void eachEventRepaintsOnlyWhatItChanged_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("changed");    // items that must be repainted
        QTest::addColumn<QStringList>("mayRepaint"); // the whole region allowed
        QTest::newRow("first digit")
            << QStringList{"CB1 down 1"} << QStringList{"Label3"} << QStringList{"Label3", "CB1"};
        QTest::newRow("second digit")
            << QStringList{"CB2 down 1"} << QStringList{"Label4"} << QStringList{"Label4", "CB2"};
        QTest::newRow("multiplier")
            << QStringList{"CB3 code 5"} << QStringList{"Label5"} << QStringList{"Label5", "CB3"};
        QTest::newRow("tolerance")
            << QStringList{"CB4 up 2"} << QStringList{"Label6"} << QStringList{"Label6", "CB4"};
        QTest::newRow("OK") << QStringList{"OK"} << QStringList{"Label1", "Label8"}
                            << QStringList{"Label1", "Label8", "OK"};
    }

    void eachEventRepaintsOnlyWhatItChanged() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, mayRepaint);

        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const UserDriver user(form);
        // Focus the list first, so that only the choice itself is measured.
        if (steps.front().startsWith("CB"))
            user.Focus(user.List(steps.front().left(3)));
        LetItPaint();

        PaintRecorder recorder(form);
        for (const QString &step : steps)
            user.Do(step);
        LetItPaint();

        QRegion allowed;
        for (const QString &name : mayRepaint)
            allowed += form.findChild<QWidget *>(name)->geometry();
        for (const QString &name : changed)
            QVERIFY2(recorder.paintedItems.contains(name), qPrintable(name + " was not repainted"));
        QVERIFY2((recorder.painted - allowed).isEmpty(),
                 qPrintable(QStringLiteral("repainted beyond what changed: %1")
                                .arg(QStringList(recorder.paintedItems.values()).join(", "))));
    }
};

RESISTOR_TEST_MAIN(RepaintTest)
#include "repaint_test.moc"
