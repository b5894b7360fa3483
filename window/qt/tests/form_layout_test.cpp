/*
 * Builds one window from its description, shows it once and grabs a picture of it before any slot
 * runs, then checks that window against fixed expectations. It checks each control's rectangle and
 * kind, label texts, colours and fonts, the frame and window flags, stacking and tab order,
 * sampled pixel colours, dotted pointer lines, whether texts fit their boxes, and the accessible
 * names and relations. The form and its picture are shared by every slot. The slots that resize or
 * recolour the form put it back afterwards, so later slots see it as built.
 */
#include "drop_down_list.h"
#include "form_builder.h"
#include "list_text_field.h"
#include "qt_color.h"
#include "test_main.h"
#include "window_controls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace window;

namespace {

// Expected colours, compared exactly against label backgrounds and against pixels of the grabbed
// picture.
const QColor White(255, 255, 255);
const QColor Grey(192, 192, 192);
const QColor Peach(255, 224, 192);
const QColor Black(0, 0, 0);
const QColor Gold(255, 192, 128);

// The kind a data row names, which selects the extra checks everyControlHasItsPlace runs after the
// geometry.
enum class Expect { DropDownList, Button, Label, Line, Rectangle };

// A named face that is not installed gives way to the face the dialog font is drawn in.
QString FaceShownFor(const QString &face) {
    // The family is matched without regard to case, so any spelling of an installed face counts as
    // installed.
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return face;
    // QFontInfo reports the family the default font is actually matched to, which can differ from
    // the family that was asked for.
    return QFontInfo(QFont()).family();
}

// The desktop's dialog face at the size the layout is drawn for.
QFont DialogFont() {
    // A default-constructed QFont carries the application font. Only the size is changed, so a
    // control matches this only if it keeps the application's face at DialogFontPoints.
    QFont font;
    font.setPointSizeF(DialogFontPoints);
    return font;
}

} // namespace

Q_DECLARE_METATYPE(Expect)

// The window as its description builds it, before any behaviour runs.
class FormLayoutTest : public QObject {
    Q_OBJECT

    QWidget form;
    // Taken once in initTestCase. The pixel slots read this copy rather than grabbing again, so
    // they see the window as first shown.
    QImage picture;

    // The colour the pointer lines are expected to be inked in.
    QColor WindowText() const { return form.palette().color(QPalette::WindowText); }

private slots:
    // Runs once before every other slot. Waiting for the window to become active gives it keyboard
    // focus, which the tab-order slot relies on, and lets the grab show a painted window.
    void initTestCase() {
        BuildWindow(form, Form1Window, Form1Controls, Form1TabOrder);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        picture = form.grab().toImage();
    }

    // Each row is tagged with a control's object name, because the test looks the control up by
    // QTest::currentDataTag().
    void everyControlHasItsPlace_data() {
        QTest::addColumn<Expect>("kind");
        QTest::addColumn<QRect>("place");
        using E = Expect;
        // QRect plus QMargins grows the rectangle on every side. For example, Line3's QRect(56,
        // 56, 41, 41) + pen1 becomes QRect(55, 55, 43, 43), and Line1's QRect(8, 120, 57, 1) +
        // pen3 becomes QRect(5, 117, 63, 7).
        const QMargins pen1(1, 1, 1, 1), pen3(3, 3, 3, 3);
        QTest::newRow("CB4") << E::DropDownList << QRect(328, 32, 81, 21);
        QTest::newRow("CB1") << E::DropDownList << QRect(16, 32, 81, 21);
        QTest::newRow("Esc") << E::Button << QRect(488, 88, 105, 73);
        QTest::newRow("CB3") << E::DropDownList << QRect(208, 32, 81, 21);
        QTest::newRow("CB2") << E::DropDownList << QRect(112, 32, 81, 21);
        QTest::newRow("OK") << E::Button << QRect(344, 88, 121, 73);
        QTest::newRow("Label13") << E::Label << QRect(416, 24, 177, 17);
        // A line's item covers its two ends and the pen's width around them.
        QTest::newRow("Line6") << E::Line << QRect(184, 56, 185, 41) + pen1;
        QTest::newRow("Line5") << E::Line << QRect(136, 56, 113, 41) + pen1;
        QTest::newRow("Line4") << E::Line << QRect(120, 56, 33, 41) + pen1;
        QTest::newRow("Line3") << E::Line << QRect(56, 56, 41, 41) + pen1;
        QTest::newRow("Label12") << E::Label << QRect(328, 8, 81, 17);
        QTest::newRow("Label11") << E::Label << QRect(208, 8, 81, 17);
        QTest::newRow("Label10") << E::Label << QRect(112, 8, 81, 17);
        QTest::newRow("Label9") << E::Label << QRect(16, 8, 81, 17);
        QTest::newRow("Label8") << E::Label << QRect(416, 184, 169, 41);
        QTest::newRow("Label3") << E::Label << QRect(88, 96, 9, 49);
        QTest::newRow("Label6") << E::Label << QRect(184, 96, 9, 49);
        QTest::newRow("Label5") << E::Label << QRect(136, 96, 9, 49);
        QTest::newRow("Label4") << E::Label << QRect(112, 96, 9, 49);
        QTest::newRow("Label2") << E::Label << QRect(360, 184, 57, 41);
        QTest::newRow("Label1") << E::Label << QRect(24, 184, 337, 41);
        QTest::newRow("Label7") << E::Label << QRect(64, 96, 185, 49);
        QTest::newRow("Line2") << E::Line << QRect(248, 120, 65, 1) + pen3;
        QTest::newRow("Line1") << E::Line << QRect(8, 120, 57, 1) + pen3;
        // Rectangles are compared without any margin, unlike the lines above.
        QTest::newRow("Shape1") << E::Rectangle << QRect(416, 8, 177, 65);
        QTest::newRow("Shape2") << E::Rectangle << QRect(16, 176, 577, 57);
    }

    // The geometry is compared exactly, in pixels, before the kind-specific checks.
    void everyControlHasItsPlace() {
        QFETCH(Expect, kind);
        QFETCH(QRect, place);
        QWidget *control = Control(form, QTest::currentDataTag());
        // This guards the dereferences below when a tag names no control.
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        switch (kind) {
        case Expect::DropDownList: {
            auto *list = qobject_cast<DropDownList *>(control);
            QVERIFY(list);
            // At build time a list is editable, holds no entries and has no entry chosen, shown by
            // a ListIndex of -1.
            QVERIFY(list->isEditable());
            QCOMPARE(list->count(), 0);
            QCOMPARE(list->ListIndex(), -1);
            QCOMPARE(list->font(), DialogFont());
            break;
        }
        case Expect::Button: {
            auto *button = qobject_cast<QPushButton *>(control);
            QVERIFY(button);
            // Both flags are checked, because in Qt an auto-default button can become the default
            // button once it takes focus.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->font(), DialogFont());
            break;
        }
        case Expect::Label:
            QVERIFY(qobject_cast<QLabel *>(control));
            // Labels never take focus, so Tab passes over them.
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            break;
        case Expect::Line:
        case Expect::Rectangle:
            // A graphic item must not be a QLabel, which tells it apart from the labels. It must
            // also let mouse events through to whatever lies beneath it.
            QVERIFY(!qobject_cast<QLabel *>(control));
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            QVERIFY(control->testAttribute(Qt::WA_TransparentForMouseEvents));
            break;
        }
    }

    void buttonsHaveTheirCaptions() {
        QCOMPARE(Control<QPushButton>(form, "OK")->text(), "OK");
        // The caption is compared exactly, including its two trailing spaces.
        QCOMPARE(Control<QPushButton>(form, "Esc")->text(), "SALIR  ");
    }

    void labelsHaveTheirTextColourAndFont_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<Qt::Alignment>("align");
        QTest::addColumn<QFont>("font");

        // A default QColor is invalid. Here it means the label fills no background, and the test
        // then expects autoFillBackground to be false.
        const QColor transparent;
        // The caption labels are expected to be filled with the palette's Button colour.
        const QColor face = form.palette().color(QPalette::Button);
        const Qt::Alignment left = Qt::AlignTop | Qt::AlignLeft;
        const Qt::Alignment centred = Qt::AlignTop | Qt::AlignHCenter;
        const Qt::Alignment right = Qt::AlignTop | Qt::AlignRight;
        const QFont dialog = DialogFont();
        // These fonts come out equal to the label's font whether or not the named face is
        // installed, because FaceShownFor substitutes the face actually drawn.
        QFont title(FaceShownFor("MS Sans Serif"));
        title.setPointSizeF(9.75);
        title.setBold(true);
        QFont result(FaceShownFor("MS Sans Serif"));
        result.setPointSizeF(24);
        result.setBold(true);
        // The ohm sign is built from its code point, U+03A9.
        const QString ohm(QChar(0x03A9));

        QTest::newRow("Label13") << "COD. DE COLORES  " << transparent << centred << title;
        QTest::newRow("Label12") << "Toleranc." << face << centred << dialog;
        QTest::newRow("Label11") << "No.  de ceros" << face << centred << dialog;
        QTest::newRow("Label10") << "2a   cifra  " << face << centred << dialog;
        QTest::newRow("Label9") << "1era cifra " << face << centred << dialog;
        // Rows with an empty text are labels that are filled in later and start out blank.
        QTest::newRow("Label8") << "" << White << centred << result;
        QTest::newRow("Label3") << "" << Black << left << dialog;
        QTest::newRow("Label6") << "" << Gold << left << dialog;
        QTest::newRow("Label5") << "" << Black << left << dialog;
        QTest::newRow("Label4") << "" << Black << left << dialog;
        QTest::newRow("Label2") << ohm << White << right << result;
        QTest::newRow("Label1") << "" << White << right << result;
        QTest::newRow("Label7") << "" << Peach << left << dialog;
    }

    void labelsHaveTheirTextColourAndFont() {
        QFETCH(QString, text);
        QFETCH(QColor, background);
        QFETCH(Qt::Alignment, align);
        QFETCH(QFont, font);
        auto *label = Control<QLabel>(form, QTest::currentDataTag());
        QCOMPARE(label->text(), text);
        // Plain text keeps characters in the text from being read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->alignment(), align);
        // A fill is expected exactly when a valid background is given, and only then is the Window
        // colour compared.
        QCOMPARE(label->autoFillBackground(), background.isValid());
        if (background.isValid())
            QCOMPARE(label->palette().color(QPalette::Window), background);
        // Every label draws its text in the form's ButtonText colour, whatever its background.
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 form.palette().color(QPalette::ButtonText));
        QCOMPARE(label->font(), font);
    }

    void theWindowHasItsFrame() {
        QCOMPARE(form.objectName(), "Form1");
        QCOMPARE(form.windowTitle(), " CALCULO DE LA RESISTENCIA DE UN CONDUCTOR      ");
        QCOMPARE(form.size(), QSize(610, 269));
        QCOMPARE(form.palette().color(QPalette::Window), Grey);
        // The window has minimise and close but no maximise. The size check below still requires
        // the window to be resizable, because its minimum and maximum sizes differ.
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.minimumSize() != form.maximumSize());
        // The centre is allowed to be off by at most one pixel in x plus y, since integer centres
        // can round differently for odd sizes.
        const QPoint offCentre =
            form.geometry().center() - form.screen()->availableGeometry().center();
        QVERIFY(offCentre.manhattanLength() <= 1);
    }

    // The Esc button keeps its rectangle when the window grows to 800 by 400. The size is then put
    // back so later grabs see 610 by 269.
    void resizingMovesNothing() {
        const QRect before = Control(form, "Esc")->geometry();
        form.resize(800, 400);
        QCOMPARE(Control(form, "Esc")->geometry(), before);
        form.resize(610, 269);
    }

    void tabVisitsTheControlsInOrderStartingAtOK() {
        // Focus starts on OK, as left by initTestCase.
        QCOMPARE(QApplication::focusWidget(), Control(form, "OK"));
        QStringList visited;
        // Seven presses record seven names. The seventh is OK again, which shows that the cycle
        // wraps after six controls and never visits a label or a graphic item.
        for (int i = 0; i < 7; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"OK", "CB2", "CB3", "Esc", "CB1", "CB4", "OK"}));
    }

    // A parent's children list is in stacking order, so a larger index means the child lies in
    // front.
    void listsAndButtonsLieAboveEveryGraphicItem() {
        const QObjectList children = form.children();
        // indexOf gives -1 when the name is not a direct child, which would fail the comparisons
        // below.
        auto stackIndex = [&](const char *name) { return children.indexOf(Control(form, name)); };
        for (const char *control : {"CB1", "CB2", "CB3", "CB4", "OK", "Esc"})
            for (const char *item : {"Label13", "Shape1", "Line6", "Label1"})
                QVERIFY2(stackIndex(control) > stackIndex(item), control);
        // Where labels overlap, the one listed earlier is in front.
        QVERIFY(stackIndex("Label3") > stackIndex("Label7"));
        // The tolerance band lies in front of the body, and the body lies in front of the right
        // lead.
        QVERIFY(stackIndex("Label7") > stackIndex("Line2"));
    }

    // The value label reaches one pixel under the ohm sign's, and that one under the tolerance's;
    // colouring the label behind shows which one is in front.
    void theEarlierLabelIsInFrontWhereTheyOverlap_data() {
        // lastColumnOfBehind is the first column taken by the label in front. Label1 spans x from
        // 24 to 360 and Label2 starts at 360, so column 359 must be red and column 360 white.
        QTest::addColumn<QString>("behind");
        QTest::addColumn<int>("lastColumnOfBehind");
        QTest::newRow("value under ohm sign") << "Label1" << 360;
        QTest::newRow("ohm sign under tolerance") << "Label2" << 416;
    }

    void theEarlierLabelIsInFrontWhereTheyOverlap() {
        QFETCH(QString, behind);
        QFETCH(int, lastColumnOfBehind);
        QWidget *label = Control(form, behind);
        // The palette is saved and restored after the grab so the red fill does not leak into
        // later slots.
        const QPalette original = label->palette();
        SetBackground(*label, Qt::red);
        const QImage shown = form.grab().toImage();
        label->setPalette(original);
        // Row 220 lies inside both labels, which span y from 184 to 224.
        QCOMPARE(shown.pixelColor(lastColumnOfBehind - 1, 220), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(lastColumnOfBehind, 220), White);
    }

    // Points sampled in the first picture. For example, (246, 120) lies within Line2's item, which
    // spans x from 245 to 315, but it also lies within Label7, which is in front, so the pixel is
    // peach.
    void showsWhatAPersonSees_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("color");
        QTest::newRow("grey background") << QPoint(600, 260) << Grey;
        QTest::newRow("peach body") << QPoint(100, 130) << Peach;
        QTest::newRow("body hides the right lead") << QPoint(246, 120) << Peach;
        QTest::newRow("first band") << QPoint(92, 100) << Black;
        QTest::newRow("second band") << QPoint(116, 140) << Black;
        QTest::newRow("multiplier band") << QPoint(140, 120) << Black;
        QTest::newRow("tolerance band, set apart") << QPoint(188, 120) << Gold;
        QTest::newRow("between the bands") << QPoint(170, 120) << Peach;
        QTest::newRow("left lead") << QPoint(30, 120) << Black;
        QTest::newRow("left lead is three pixels") << QPoint(30, 121) << Black;
        QTest::newRow("right lead") << QPoint(290, 120) << Black;
        QTest::newRow("above the lead") << QPoint(30, 117) << Grey;
        QTest::newRow("title panel") << QPoint(500, 60) << White;
        QTest::newRow("title panel border") << QPoint(416, 40) << Black;
        QTest::newRow("result panel") << QPoint(20, 180) << White;
        QTest::newRow("result panel border") << QPoint(300, 176) << Black;
        QTest::newRow("result panel bottom border") << QPoint(300, 232) << Black;
    }

    void showsWhatAPersonSees() {
        QFETCH(QPoint, at);
        QFETCH(QColor, color);
        // An exact colour match, so any blended or antialiased pixel fails.
        QCOMPARE(picture.pixelColor(at), color);
    }

    // From the bottom of each list to the top of its band.
    void pointersAreDottedFromEachListToItsBand_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("Line3") << QPoint(56, 56) << QPoint(96, 96);
        QTest::newRow("Line4") << QPoint(152, 56) << QPoint(120, 96);
        QTest::newRow("Line5") << QPoint(248, 56) << QPoint(136, 96);
        QTest::newRow("Line6") << QPoint(368, 56) << QPoint(184, 96);
    }

    void pointersAreDottedFromEachListToItsBand() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // Walk the line one row at a time, looking at the pixels nearest to it.
        int inked = 0, gaps = 0;
        // The rows run strictly between the two ends. For Line3, from (56, 56) to (96, 96), x = 56
        // + 40·(y − 56)/40, which is y, over the 38 rows from 57 to 94.
        for (int y = from.y() + 1; y < to.y() - 1; ++y) {
            const double x =
                from.x() + (to.x() - from.x()) * double(y - from.y()) / (to.y() - from.y());
            bool ink = false;
            // The three pixels around the ideal x are checked, which allows for rounding in how
            // the line is drawn.
            for (int dx = -1; dx <= 1; ++dx)
                ink = ink || picture.pixelColor(int(x) + dx, y) == WindowText();
            (ink ? inked : gaps)++;
        }
        QVERIFY2(inked > 5, "the pointer is drawn");
        // A shallow line such as Line6, whose dx of 184 is more than twice its dy of 40, can have
        // a dash in every row, so gaps are only required of steeper lines.
        QVERIFY2(gaps > 5 || qAbs(to.x() - from.x()) > 2 * (to.y() - from.y()),
                 "the pointer is dotted");
        // Three pixels above the start is background grey, so the pointer does not run up past its
        // list.
        QCOMPARE(picture.pixelColor(from + QPoint(0, -3)), Grey);
    }

    void theLongestResultShowsWhole() {
        auto *value = Control<QLabel>(form, "Label1");
        // The longest result text must fit Label1 in its own font, both in width and in height.
        const QString longest = "R =  99000000000";
        const QFontMetrics metrics(value->font());
        QVERIFY(metrics.horizontalAdvance(longest) <= value->width());
        QVERIFY(metrics.height() <= value->height());
        // Label2's font must contain a glyph for the ohm sign.
        QVERIFY(QFontMetrics(Control(form, "Label2")->font()).inFont(QChar(0x03A9)));
    }

    // Whatever face the desktop's dialog font is, every text shows whole inside its box.
    void everyTextFitsItsBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "Label13"
                               << "COD. DE COLORES  ";
        QTest::newRow("first digit caption") << "Label9"
                                             << "1era cifra ";
        QTest::newRow("second digit caption") << "Label10"
                                              << "2a   cifra  ";
        QTest::newRow("zeros caption") << "Label11"
                                       << "No.  de ceros";
        QTest::newRow("tolerance caption") << "Label12"
                                           << "Toleranc.";
        QTest::newRow("widest tolerance") << "Label8" << QString::fromUtf8("\u00B1 20 %");
        QTest::newRow("OK") << "OK"
                            << "OK";
        QTest::newRow("SALIR") << "Esc"
                               << "SALIR  ";
    }

    // The measured width, the box width and the family actually drawn are reported on failure.
    void everyTextFitsItsBox() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget *item = Control(form, control);
        const QFontMetrics metrics(item->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= item->width(),
                 qPrintable(QStringLiteral("%1 px wide in a box of %2 px, drawn in %3")
                                .arg(metrics.horizontalAdvance(text))
                                .arg(item->width())
                                .arg(QFontInfo(item->font()).family())));
        QVERIFY(metrics.height() <= item->height());
    }

    // The entries are measured only against CB1's field.
    void everyEntryFitsItsListField_data() {
        QTest::addColumn<QString>("entry");
        for (const char *entry : {"negr", "marron", "rojo ", "naranj", "amari", "verd", "azul",
                                  "violet", "gris", "blanc", "plata ", "or"})
            QTest::newRow(entry) << entry;
    }

    void everyEntryFitsItsListField() {
        QFETCH(QString, entry);
        auto *list = Control<DropDownList>(form, "CB1");
        // TextField asks the style for the edit field of an editable combo box.
        const QRect field = TextField(*list);
        QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(entry) <= field.width(),
                 qPrintable(QStringLiteral("%1 px wide in a field of %2 px")
                                .arg(QFontMetrics(list->font()).horizontalAdvance(entry))
                                .arg(field.width())));
    }

    void labelsAreReadByScreenReaders_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("list");
        QTest::newRow("first digit") << "Label9"
                                     << "CB1";
        QTest::newRow("second digit") << "Label10"
                                      << "CB2";
        QTest::newRow("zeros") << "Label11"
                               << "CB3";
        QTest::newRow("tolerance") << "Label12"
                                   << "CB4";
    }

    void labelsAreReadByScreenReaders() {
        QFETCH(QString, caption);
        QFETCH(QString, list);
        auto *label = Control<QLabel>(form, caption);
        // Each caption's accessible name must be its text.
        QAccessibleInterface *captionView = QAccessible::queryAccessibleInterface(label);
        QAccessibleInterface *listView = QAccessible::queryAccessibleInterface(Control(form, list));
        QCOMPARE(captionView->text(QAccessible::Name), label->text());
        // The list must report exactly one Label relation, and it must point at the caption next
        // to it.
        const auto labels = listView->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object(), label);
    }

    void theOhmSignIsReadAsOmega() {
        // A screen reader gets the omega character itself as the name.
        QAccessibleInterface *sign = QAccessible::queryAccessibleInterface(Control(form, "Label2"));
        QCOMPARE(sign->text(QAccessible::Name), QString(QChar(0x03A9)));
    }
};

RESISTOR_TEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
