#include "form1.h"
#include "test_main.h"

#include <QTest>

using namespace window;

// At twice the pixels every edge must stay sharp: each pixel on either side of an edge has one
// of the two colours that meet there, never a blend.
class HighDpiTest : public QObject {
    Q_OBJECT

    Form1 form;
    QImage picture;

private slots:
    void initTestCase() {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        picture = form.grab().toImage();
    }

    void theWindowHasTwiceThePixels() {
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(1220, 538));
    }

    // Each row: a device pixel, and the colours expected there and one device pixel to its left.
    void edgesSitAtTwiceTheirPlaceAndStaySharp_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("inside");
        QTest::addColumn<QColor>("outside");
        const QColor peach(255, 224, 192), black(0, 0, 0), grey(192, 192, 192),
            white(255, 255, 255), silver(224, 224, 224);
        QTest::newRow("body's left edge") << QPoint(128, 200) << peach << grey;
        QTest::newRow("first band's left edge") << QPoint(176, 240) << black << peach;
        QTest::newRow("second band's left edge") << QPoint(224, 240) << black << peach;
        QTest::newRow("multiplier band's left edge") << QPoint(272, 240) << black << peach;
        QTest::newRow("tolerance band's left edge") << QPoint(368, 240) << silver << peach;
        QTest::newRow("tolerance band's right edge") << QPoint(386, 240) << peach << silver;
        QTest::newRow("result panel's border") << QPoint(32, 400) << black << grey;
        QTest::newRow("result panel's border is two pixels") << QPoint(34, 400) << white << black;
        QTest::newRow("title panel's border") << QPoint(832, 100) << black << grey;
    }

    void edgesSitAtTwiceTheirPlaceAndStaySharp() {
        QFETCH(QPoint, at);
        QFETCH(QColor, inside);
        QFETCH(QColor, outside);
        QCOMPARE(picture.pixelColor(at), inside);
        QCOMPARE(picture.pixelColor(at + QPoint(1, 0)), inside);
        QCOMPARE(picture.pixelColor(at - QPoint(1, 0)), outside);
    }

    void leadsAreSixPixelsThick() {
        int dark = 0;
        for (int y = 230; y < 250; ++y)
            dark += picture.pixelColor(60, y) == QColor(0, 0, 0);
        QCOMPARE(dark, 6);
    }
};

RESISTOR_TEST_MAIN_AT_SCALE(HighDpiTest, "2")
#include "high_dpi_test.moc"
