/*
 * Drives a real Form1 and a WindowModel side by side with seeded random user actions, and fails at
 * the first place where the window shows something other than what the model says. ActionSource
 * reads the model's state, including any open list, focus and band count, to pick the next Action.
 * That action goes to the window through UserDriver and then to the model. Difference then
 * compares lists, bands, the value, tolerance and coefficient labels, and focus and selection. On
 * a failure, Shortest replays ever smaller subsets in fresh windows until no chunk can be dropped,
 * and the report lists that sequence.
 */
#include "color_bands.h"
#include "form1.h"
#include "qt_color.h"
#include "test_main.h"
#include "user_driver.h"
#include "window_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace window;

namespace {

// The index into these arrays is the list number used by Action, by WindowModel and by BandNames.
const QString ListNames[] = {"CB1", "CB2", "CB3", "CB4", "CB5", "CB6"};
// The band each list paints, and the panel's coefficient line of six bands.
const QString BandNames[] = {"Label3", "Label4", "Label5", "Label6", "Label15", "Label17"};
const QString CoefficientLineName = "Label18";

// The meaning of number depends on the kind. It is the entry index for Mouse, the direction ±1 for
// Arrow and Wheel, the count of presses for Backspace, and the band count for Bands.
struct Action {
    // The order matters. Describe indexes Names by kind, and it prints only the name for every
    // kind from Enter on, after PasteValue and Bands have been handled first.
    enum Kind {
        Mouse,
        Open,
        Arrow,
        Wheel,
        Type,
        Retype,
        Paste,
        Backspace,
        Enter,
        Escape,
        Tab,
        OK,
        PasteValue,
        Bands
    };
    Kind kind;
    int list = 0;
    int number = 0;
    QString text{};
    // For PasteValue: the resistance the text stands for, or none when it is no value the bands
    // show.
    std::optional<PastedResistance> value{};

    // Produces one line of the failure report.
    QString Describe() const {
        static const char *const Names[] = {"mouse",  "open",  "arrow",       "wheel", "type",
                                            "retype", "paste", "backspace",   "Enter", "Escape",
                                            "Tab",    "OK",    "paste value", "bandas"};
        // A text longer than 40 characters is cut to its first 20 plus a count, so a pasted text
        // of over a million characters stays readable.
        QString shown = text.size() > 40
                            ? text.left(20) + QStringLiteral("…(%1 characters)").arg(text.size())
                            : text;
        QString escaped;
        for (QChar c : shown)
            escaped += c.isPrint() ? QString(c)
                                   : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        if (kind == PasteValue)
            return QStringLiteral("paste value \"%1\"").arg(escaped);
        if (kind == Bands)
            return QStringLiteral("%1 bandas").arg(number);
        if (kind >= Enter)
            return Names[kind];
        return QStringLiteral("%1 %2 %3 \"%4\"")
            .arg(ListNames[list], Names[kind])
            .arg(number)
            .arg(escaped);
    }
};

// Short pieces that exercise what people and their keyboards send: entry prefixes in any case,
// accents, combining marks, right-to-left text and marks, emoji, private-use and control
// characters.
const QStringList Pieces{
    "a",      "Z",      "7",          " ",      "am",   "NEG",     "rojo ",
    "pl",     "V",      "é",          "Ñ",      "ß",    "a\u0301", "\u05E9\u05DC\u05D5\u05DD",
    "\u200F", "\u202E", "\U0001F600", "\uE000", "\x01", "\t",      "\n",
    "\x7F",   "\u0130", "or"};

class ActionSource {
public:
    // A given seed yields the same actions as long as the model passes through the same states,
    // since Next depends only on the model and the generator.
    explicit ActionSource(unsigned seed) : random_(seed) {}

    // While a list is open, only actions that suit an open list are drawn.
    Action Next(const WindowModel &model) {
        const int open = model.OpenList();
        if (open >= 0)
            return WhileOpen(model, open);
        // Often the list that has the keyboard: choosing, then typing over the choice.
        const int list = model.Focus() >= 0 && Pick(2) ? model.Focus() : ShownList(model);
        // There are 14 equally likely outcomes. Mouse takes two of them, and OK takes only case
        // 13.
        switch (Pick(14)) {
        case 0:
        case 1:
            return {Action::Mouse, list, Pick(Count(model, list))};
        case 2:
            return {Action::Open, list};
        case 3:
            return {Action::Arrow, list, Pick(2) ? 1 : -1};
        case 4:
            return {Action::Wheel, list, Pick(2) ? 1 : -1};
        case 5:
            return {Action::Type, list, 0, Text()};
        case 6:
            return {Action::Retype, list, 0, Text()};
        case 7:
            return {Action::Paste, list, 0, Pasted()};
        case 8:
            return {Action::Backspace, list, 1 + Pick(3)};
        case 9:
            return {Pick(2) ? Action::Enter : Action::Escape};
        case 10:
            return {Action::Tab};
        case 11:
            return PastedValue(model);
        case 12:
            // The band count is 4, 5 or 6.
            return {Action::Bands, 0, 4 + Pick(3)};
        default:
            return {Action::OK};
        }
    }

private:
    static int Count(const WindowModel &model, int list) {
        return static_cast<int>(model.Lists()[list].table.size());
    }

    int ShownList(const WindowModel &model) {
        int list = Pick(WindowModel::ListCount);
        // The draw repeats until a shown list comes up, so at least one list must be shown.
        while (!model.Shown(list))
            list = Pick(WindowModel::ListCount);
        return list;
    }

    Action WhileOpen(const WindowModel &model, int list) {
        // There are 11 outcomes. Arrow takes two, and Escape takes case 10.
        switch (Pick(11)) {
        case 0:
            return {Action::Mouse, list, Pick(Count(model, list))};
        case 1:
        case 2:
            return {Action::Arrow, list, Pick(2) ? 1 : -1};
        case 3:
            // Typing uses random pieces or the start of an entry equally often. Retyping uses the
            // start of an entry three times in four.
            return {Action::Type, list, 0, Pick(2) ? Text() : EntryStart(model, list)};
        case 4:
            return {Action::Retype, list, 0, Pick(4) ? EntryStart(model, list) : Text()};
        case 5:
            return {Action::Backspace, list, 1 + Pick(2)};
        case 6:
            return {Action::Paste, list, 0, Pieces[Pick(int(Pieces.size()))]};
        case 7:
            return {Action::Enter};
        case 8:
            return {Action::Tab};
        case 9:
            return {Action::Wheel, list, Pick(2) ? 1 : -1};
        default:
            return {Action::Escape};
        }
    }

    // Returns a uniform draw from 0 to count − 1. The count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    QString Text() {
        QString text;
        // One to three pieces are joined together.
        for (int i = 0, n = 1 + Pick(3); i < n; ++i)
            text += Pieces[Pick(int(Pieces.size()))];
        return text;
    }

    // The start of one of the list's entries in a random mix of cases: what selects an entry
    // while the list is open.
    QString EntryStart(const WindowModel &model, int list) {
        const colorcode::BandTable table = model.Lists()[list].table;
        const std::string_view entry = table[std::size_t(Pick(int(table.size())))].entryText;
        // The first one to all of the entry's bytes are taken as UTF-8. For example, a draw of 3
        // from "rojo " gives "roj", and the case flips below might then give "RoJ".
        QString start = QString::fromUtf8(entry.data(), 1 + Pick(int(entry.size())));
        for (QChar &c : start)
            c = Pick(2) ? c.toUpper() : c;
        return start;
    }

    // A value written as people write it, with two significant digits or three, and perhaps a
    // tolerance; or a text that is no value the bands show.
    Action PastedValue(const WindowModel &model) {
        // One paste in four is a text from this list, with no value attached.
        static const QStringList Refused{"",     "4,751k",       "4R751", "1000G",
                                         "1e3",  "NaN",          "-47",   "4k7k",
                                         "\x01", "\u0664\u0667", "k",     "47 \u00B1 3 %"};
        if (Pick(4) == 0)
            return {Action::PasteValue, 0, 0, Refused[Pick(int(Refused.size()))]};
        PastedResistance value{0, 0};
        if (Pick(2)) {
            // Three significant digits with a power from −2 to 9. For example, {475, 1} stands for
            // 4750 ohms.
            value = {100 + Pick(900), Pick(12) - 2}; // 1,00 to 999 G
        } else {
            const int first = Pick(10), second = Pick(10);
            // Two digits, or one when the first is zero. In that case the power stays 0, so a
            // single digit or 0 is never scaled.
            value = {first * 10 + second, first == 0 ? 0 : Pick(10)}; // 0 to 99 G, as four show
        }
        // A precision tolerance more often once the window shows it.
        const int tolerances = model.BandCount() == 4 && Pick(2) ? 5 : 9;
        // Half the time no tolerance is given, which is marked by -1.
        value.tolerance = Pick(2) ? Pick(tolerances) : -1;
        QString text = ValueText(value);
        // Upper-casing comes before the suffixes, so "4k75" can become "4K75" but the ohm suffix
        // keeps its case.
        if (Pick(2))
            text = text.toUpper();
        if (Pick(2))
            text += Pick(2) ? " \u03A9" : "ohms";
        // The tolerance is written in percent from its hundredths. For example, 25 hundredths
        // becomes " ± 0.25 %".
        if (value.tolerance >= 0)
            text += " \u00B1 " +
                    QString::number(colorcode::ExtendedToleranceBands[std::size_t(value.tolerance)]
                                        .tolerance->hundredths /
                                    100.0) +
                    " %";
        return {Action::PasteValue, 0, 0, text, value};
    }

    // The value in ohms ("4750", "0.47"), or with a prefix letter that stands for the decimal
    // separator where the value has one ("4k75", "4R7", "R47", "47k", "2M2"); a lower-case "m" is
    // milli.
    QString ValueText(const PastedResistance &value) {
        QString digits = QString::number(value.mantissa);
        // For example, {475, 1} gives digits "475" and a point of 4, so the plain form is "4750".
        // {47, -2} gives a point of 0, so the plain form is "0.47".
        int point = int(digits.size()) + value.power; // the decimal point's place in the digits
        if (value.mantissa == 0 || Pick(3) == 0) {
            if (point <= 0)
                return "0." + QString(-point, '0') + digits;
            if (point >= digits.size())
                return digits + QString(point - digits.size(), '0');
            return digits.left(point) + "." + digits.mid(point);
        }
        // Each group of three shifts the letter one step along "rkMG". For {475, 1}, the point is
        // 4, the group is 1 and the point becomes 1, which gives "4k75". For {22, 5}, the point is
        // 7, the group is 2, which gives "2M2".
        const int group = std::clamp((point - 1) / 3, 0, 3);
        point -= 3 * group;
        // For {47, -2}, (0 − 1)/3 truncates to 0, so the group is 0. The digits are padded to
        // "047" with the point at 1, and the result becomes "r47".
        if (point <= 0)
            digits = QString(1 - point, '0') + digits, point = 1;
        if (point >= digits.size())
            digits += QString(point - digits.size(), '0');
        QString integer = digits.left(point), fraction = digits.mid(point);
        while (fraction.endsWith('0'))
            fraction.chop(1);
        if (integer == "0" && !fraction.isEmpty())
            integer.clear(); // "R47"
        return integer + QString("rkMG")[group] + fraction;
    }

    QString Pasted() {
        // One time in twenty, a run of 1 << 20 sevens comes before the random text.
        if (Pick(20) == 0)
            return QString(1 << 20, QChar('7')) + Text();
        return Text();
    }

    std::mt19937 random_;
};

// The model's Wheel takes no list or direction. Enter, Escape, Tab and OK act on whatever the
// model holds.
void ApplyToModel(WindowModel &model, const Action &a) {
    switch (a.kind) {
    case Action::Mouse:
        return model.ChooseWithMouse(a.list, a.number);
    case Action::Open:
        return model.Open(a.list);
    case Action::Arrow:
        return model.Arrow(a.list, a.number);
    case Action::Wheel:
        return model.Wheel();
    case Action::Type:
    case Action::Retype:
        return model.Type(a.list, a.text, a.kind == Action::Retype);
    case Action::Paste:
        return model.Paste(a.list, a.text);
    case Action::Backspace:
        return model.Backspace(a.list, a.number);
    case Action::Enter:
        return model.Enter();
    case Action::Escape:
        return model.Escape();
    case Action::Tab:
        return model.Tab();
    case Action::OK:
        return model.PressOK();
    case Action::PasteValue:
        return model.PasteValue(a.value);
    case Action::Bands:
        return model.ChooseBandCount(a.number);
    }
}

void ApplyToWindow(const UserDriver &user, const Action &a) {
    DropDownList &list = user.List(ListNames[a.list]);
    switch (a.kind) {
    case Action::Mouse:
        return user.ChooseWithMouse(list, a.number);
    case Action::Open:
        return user.Open(list);
    case Action::Arrow:
        // One key press, down or up.
        return user.Arrows(list, a.number > 0 ? Qt::Key_Down : Qt::Key_Up, 1);
    case Action::Wheel:
        return user.Wheel(list, a.number > 0);
    case Action::Type:
    case Action::Retype:
        return user.TypeInto(list, a.text, a.kind == Action::Retype);
    case Action::Paste:
        return user.PasteInto(list, a.text);
    case Action::Backspace:
        return user.Backspace(list, a.number);
    case Action::Enter:
        return user.Do("Enter");
    case Action::Escape:
        return user.Do("Escape");
    case Action::Tab:
        return user.Do("Tab");
    case Action::OK:
        return user.Do("OK");
    case Action::PasteValue:
        return user.PasteValue(a.text);
    case Action::Bands:
        return user.ChooseBandCount(a.number);
    }
}

// Maps the model's focus index to an object name. OKButton and EscButton are matched first, and
// any other index is used as a list number.
QString FocusName(int control) {
    if (control == WindowModel::OKButton)
        return "OK";
    if (control == WindowModel::EscButton)
        return "Esc";
    return ListNames[control];
}

// Where the keyboard is, and what of each text field is selected.
QString FocusDifference(const Form1 &form, const WindowModel &model) {
    // An open list holds the keyboard in its popup.
    if (model.OpenList() < 0) {
        // With no focus widget the name is empty, so it fails unless the model expects an empty
        // name.
        QWidget *widget = QApplication::focusWidget();
        const QString name = widget ? widget->objectName() : QString();
        if (name != FocusName(model.Focus()))
            return QStringLiteral("focus on \"%1\", expected %2")
                .arg(name, FocusName(model.Focus()));
    }
    for (int list = 0; list < WindowModel::ListCount; ++list) {
        if (!model.Shown(list))
            continue;
        const ListModel &expected = model.Lists()[list];
        const QString selected =
            form.findChild<DropDownList *>(ListNames[list])->lineEdit()->selectedText();
        // The model's textSelected means the whole text is selected. Otherwise nothing may be
        // selected.
        if (selected != (expected.textSelected ? expected.text : QString()))
            return QStringLiteral("%1 selected \"%2\", expected %3")
                .arg(ListNames[list], selected.left(60),
                     expected.textSelected ? "the whole text" : "nothing");
    }
    return {};
}

// The first difference between what the window shows and what the model says, or nothing.
QString Difference(const Form1 &form, const WindowModel &model) {
    // Each list is checked for presence, position, text, open state and band colour, in that
    // order, and the first mismatch is returned.
    for (int i = 0; i < WindowModel::ListCount; ++i) {
        const auto *list = form.findChild<DropDownList *>(ListNames[i]);
        if ((list != nullptr) != model.Shown(i))
            return QStringLiteral("%1 %2, expected %3")
                .arg(ListNames[i], list ? "shown" : "absent", model.Shown(i) ? "shown" : "absent");
        if (!list)
            continue;
        const ListModel &expected = model.Lists()[i];
        if (list->ListIndex() != expected.position)
            return QStringLiteral("%1 position %2, expected %3")
                .arg(ListNames[i])
                .arg(list->ListIndex())
                .arg(expected.position);
        if (list->currentText() != expected.text)
            return QStringLiteral("%1 text \"%2\", expected \"%3\"")
                .arg(ListNames[i], list->currentText().left(60), expected.text.left(60));
        // A visible view means the popup is open.
        if (list->view()->isVisible() != expected.open)
            return QStringLiteral("%1 open %2, expected %3")
                .arg(ListNames[i])
                .arg(list->view()->isVisible())
                .arg(expected.open);
        const QColor band =
            form.findChild<QWidget *>(BandNames[i])->palette().color(QPalette::Window);
        if (band != ToQColor(expected.band))
            return QStringLiteral("%1 colour %2, expected %3")
                .arg(BandNames[i], band.name(), ToQColor(expected.band).name());
    }
    // Gives an empty string when a label shows the expected text, or a description of the
    // mismatch.
    const auto shows = [&form](const QString &label, const QString &expected) {
        const QString text = form.findChild<QLabel *>(label)->text();
        return text == expected
                   ? QString()
                   : QStringLiteral("%1 \"%2\", expected \"%3\"").arg(label, text, expected);
    };
    if (QString d = shows("Label1", model.Value()); !d.isEmpty())
        return d;
    if (QString d = shows("Label8", model.Tolerance()); !d.isEmpty())
        return d;
    const auto *coefficientLine = form.findChild<QLabel *>(CoefficientLineName);
    // The coefficient line must exist exactly when the model shows its Coefficient part.
    if ((coefficientLine != nullptr) != model.Shown(WindowModel::Coefficient))
        return QStringLiteral("the coefficient line %1").arg(coefficientLine ? "shown" : "absent");
    if (coefficientLine)
        if (QString d = shows(CoefficientLineName, model.CoefficientLine()); !d.isEmpty())
            return d;
    // Focus and selection are compared last, only once everything shown matches.
    return FocusDifference(form, model);
}

struct Outcome {
    // This indexes the vector that was replayed, and that vector includes any actions that were
    // skipped.
    qsizetype failedAt = -1; // the action after which the window differed, or -1
    QString difference;
};

// A shorter sequence may leave out the band count that a list, or a list's entry, came with, or
// the key that closed a list: what the session would not do there is left out too.
bool Possible(const Action &a, const WindowModel &model) {
    const int open = model.OpenList();
    const bool onOpenList =
        a.list == open &&
        (a.kind == Action::Mouse || a.kind == Action::Arrow || a.kind == Action::Wheel ||
         a.kind == Action::Type || a.kind == Action::Retype || a.kind == Action::Backspace ||
         a.kind == Action::Paste);
    return model.Shown(a.list) &&
           (a.kind != Action::Mouse || a.number < int(model.Lists()[a.list].table.size())) &&
           (open < 0 || a.kind == Action::Enter || a.kind == Action::Escape ||
            a.kind == Action::Tab || onOpenList);
}

// Every replay starts from a fresh window and model, so sequences do not affect one another.
Outcome Replay(const std::vector<Action> &actions) {
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return {0, "the window did not become active"};
    const UserDriver user(form);
    WindowModel model;
    if (QString d = Difference(form, model); !d.isEmpty())
        return {0, "at start: " + d};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Actions that cannot happen in the model's current state are skipped, which keeps
        // shortened sequences meaningful.
        if (!Possible(actions[i], model))
            continue;
        ApplyToWindow(user, actions[i]);
        ApplyToModel(model, actions[i]);
        if (QString d = Difference(form, model); !d.isEmpty())
            return {qsizetype(i), d};
    }
    return {};
}

// Removes actions while the window still differs from the model, halving the chunks it tries.
std::vector<Action> Shortest(std::vector<Action> actions) {
    // The chunk size starts at half the length and halves each round. For 600 actions it runs 300,
    // 150, 75, 37, 18, 9, 4, 2, 1. A removal is kept whenever any difference remains, not only the
    // original one.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            std::vector<Action> shorter = actions;
            shorter.erase(shorter.begin() + long(start), shorter.begin() + long(start + chunk));
            // After a kept removal, start does not advance, so the chunk that slid into that place
            // is tried next.
            if (Replay(shorter).failedAt >= 0)
                actions = std::move(shorter);
            else
                start += chunk;
        }
    }
    return actions;
}

int ActionsPerSeed() {
    const int soak = qEnvironmentVariableIntValue("RESISTOR_SOAK_ACTIONS");
    // An unset, non-numeric, zero or negative value falls back to 600 actions.
    return soak > 0 ? soak : 600;
}

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

public:
    // QtTest stops a test function after five minutes. A soak's seed takes one or two minutes,
    // and longer on a busy machine: it is given a tenth of a second per action.
    RandomSessionTest() {
        // A value the caller has already set is kept. Otherwise the limit is the larger of five
        // minutes and 100 ms per action. For example, 5000 actions give 500000 ms.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT",
                    QByteArray::number(std::max(5 * 60 * 1000, ActionsPerSeed() * 100)));
    }

private slots:
    void theWindowAlwaysShowsWhatTheRulesSay_data() {
        QTest::addColumn<unsigned>("seed");
        const QByteArray chosen = qgetenv("RESISTOR_SEED");
        if (!chosen.isEmpty()) {
            // toUInt gives 0 for text that is not a number, so such a value runs seed 0.
            QTest::newRow(chosen.constData()) << chosen.toUInt();
            return;
        }
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void theWindowAlwaysShowsWhatTheRulesSay() {
        QFETCH(unsigned, seed);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const UserDriver user(form);
        WindowModel model;
        ActionSource source(seed);
        std::vector<Action> done;
        for (int i = 0; i < ActionsPerSeed(); ++i) {
            // The next action is drawn from the model as it stands before this action is applied.
            done.push_back(source.Next(model));
            ApplyToWindow(user, done.back());
            ApplyToModel(model, done.back());
            const QString difference = Difference(form, model);
            if (difference.isEmpty())
                continue;
            const std::vector<Action> shortest = Shortest(done);
            QString report = QStringLiteral("seed %1, after action %2: %3\nshortest sequence:\n")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(difference);
            for (const Action &a : shortest)
                report += "  " + a.Describe() + "\n";
            // The shortened sequence is replayed once more to show its own difference, which may
            // differ from the one found first.
            report += "  -> " + Replay(shortest).difference;
            QFAIL(qPrintable(report));
        }
    }
};

RESISTOR_TEST_MAIN(RandomSessionTest)
#include "random_session_test.moc"
