// The Linux drop-down list replayed against the platform's recorded answers
// (platform_answers.json, recorded from the platform's combo box by
// tests/windows/list_differential_test.py --record). Each sequence starts a window like the
// platform's probe: one DropDownList with the file's entries, the first selected, and a button that
// has the keyboard; its steps are taken with real key, mouse and wheel events, and after each step
// the list must show what the platform showed, or, on a row that says so, what the window's
// described behaviour shows instead.
#include "drop_down_list.h"
#include "user_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace window;

namespace {

QJsonObject Answers() {
    QFile file(QStringLiteral(LIST_ANSWERS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", LIST_ANSWERS_FILE);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The keys a sequence presses, by the names xdotool gives them in the file.
const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> &Keys() {
    static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {"Return", {Qt::Key_Return, {}}},
        {"Escape", {Qt::Key_Escape, {}}},
        {"Tab", {Qt::Key_Tab, {}}},
        {"shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Down", {Qt::Key_Down, {}}},
        {"Up", {Qt::Key_Up, {}}},
        {"alt+Down", {Qt::Key_Down, Qt::AltModifier}},
        {"F4", {Qt::Key_F4, {}}},
        {"BackSpace", {Qt::Key_Backspace, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"shift+Home", {Qt::Key_Home, Qt::ShiftModifier}},
        {"shift+End", {Qt::Key_End, Qt::ShiftModifier}},
    };
    return keys;
}

// The probe's window: the list, and a button to its right that has the keyboard at the start.
class ProbeWindow : public QWidget {
public:
    explicit ProbeWindow(const QJsonArray &entries) {
        resize(320, 280);
        list.setParent(this);
        list.setGeometry(20, 20, 105, 21);
        button.setParent(this);
        button.setGeometry(180, 20, 80, 24);
        for (const QJsonValue &entry : entries)
            list.AddItem(entry.toString());
        list.SetListIndex(0);
    }

    DropDownList list;
    QPushButton button{"OK"};
};

} // namespace

class ListReplayTest : public QObject {
    Q_OBJECT

    const QJsonObject answers = Answers();

    static bool IsOpen(DropDownList &list) { return list.view()->isVisible(); }

    // A click goes to the widget under the pointer; while a list is open, its popup takes every
    // click, as it does on a desktop, and closes.
    static void Click(QWidget &widget, QPoint at) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(widget.mapToGlobal(at)));
    }

    static void Do(DropDownList &list, const QString &step) {
        if (step.startsWith("type "))
            return UserDriver::Type(step.mid(5));
        if (step.startsWith("paste ")) {
            QApplication::clipboard()->setText(step.mid(6));
            return QTest::keyClick(UserDriver::KeyTarget(), Qt::Key_V, Qt::ControlModifier);
        }
        if (step == "wheel down" || step == "wheel up")
            return UserDriver::Wheel(list, step == "wheel down");
        if (step == "click arrow")
            return Click(list, QPoint(list.width() - 6, list.height() / 2));
        if (step == "click field") {
            // Right of any text, so the cursor goes to the end, as on the platform.
            QLineEdit &field = *list.lineEdit();
            return Click(field, QPoint(field.width() - 4, field.height() / 2));
        }
        if (step.startsWith("click row "))
            return UserDriver::ClickEntry(list, step.section(' ', 2).toInt());
        const auto key = Keys().find(step);
        QVERIFY2(key != Keys().end(), qPrintable("no such step: " + step));
        QTest::keyClick(UserDriver::KeyTarget(), key->second.first, key->second.second);
    }

    // What the list shows, as a row of the file records it.
    static QJsonObject Shown(DropDownList &list, const QSignalSpy &clicks,
                             const QSignalSpy &changes) {
        const QLineEdit &field = *list.lineEdit();
        const bool focus = IsOpen(list) || field.hasFocus() || list.hasFocus();
        QJsonValue selection = QJsonValue::Null;
        if (focus) {
            const int start =
                field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
            const int end = field.hasSelectedText() ? field.selectionEnd() : field.cursorPosition();
            selection = QJsonArray{start, end};
        }
        return QJsonObject{{"position", list.currentIndex()},
                           {"text", field.text()},
                           {"selection", selection},
                           {"focus", focus},
                           {"open", IsOpen(list)},
                           {"clicks", int(clicks.count())},
                           {"changes", int(changes.count())}};
    }

    // The row with what the window's description shows instead, where that overrides the
    // platform.
    static QJsonObject Expected(const QJsonObject &row) {
        QJsonObject expected;
        for (const char *field :
             {"position", "text", "selection", "focus", "open", "clicks", "changes"})
            expected[field] = row[field];
        const QJsonObject window = row["window"].toObject();
        for (auto field = window.begin(); field != window.end(); ++field)
            expected[field.key()] = field.value();
        return expected;
    }

    static QString Written(const QJsonValue &value) {
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }

    static QString Differences(const QJsonObject &expected, const QJsonObject &shown) {
        QStringList found;
        for (auto field = expected.begin(); field != expected.end(); ++field)
            if (shown[field.key()] != field.value())
                found << QStringLiteral("%1: expected %2, shown %3")
                             .arg(field.key(), Written(field.value()), Written(shown[field.key()]));
        return found.join("; ");
    }

private slots:
    void everyRowAsRecorded_data() {
        QTest::addColumn<QJsonArray>("steps");
        for (const QJsonValue &sequence : answers["sequences"].toArray())
            QTest::newRow(qPrintable(sequence["name"].toString())) << sequence["steps"].toArray();
    }

    void everyRowAsRecorded() {
        QFETCH(QJsonArray, steps);
        ProbeWindow window(answers["entries"].toArray());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.button.setFocus();
        DropDownList &list = window.list;
        QSignalSpy clicks(&list, &DropDownList::Click);
        QSignalSpy changes(&list, &DropDownList::Change);
        const QString atStart =
            Differences(Expected(answers["start"].toObject()), Shown(list, clicks, changes));
        QVERIFY2(atStart.isEmpty(), qPrintable("at the start: " + atStart));

        QStringList report;
        for (const QJsonValue &row : steps) {
            const QString step = row["do"].toString();
            Do(list, step);
            if (QTest::currentTestFailed())
                return;
            const QString differences =
                Differences(Expected(row.toObject()), Shown(list, clicks, changes));
            if (!differences.isEmpty())
                report << QStringLiteral("after '%1': %2").arg(step, differences);
        }
        if (IsOpen(list))
            list.hidePopup();
        QVERIFY2(report.isEmpty(), qPrintable("\n" + report.join('\n')));
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    // Sequences click twice on an open list quickly; a double click is not what they mean.
    QApplication::setDoubleClickInterval(20);
    ListReplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "list_replay_test.moc"
