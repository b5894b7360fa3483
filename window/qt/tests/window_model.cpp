#include "window_model.h"

#include "value_text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace window {

using namespace colorcode;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Count(const ListModel &list) {
    return static_cast<int>(list.table.size());
}

QString EntryText(const ListModel &list, int row) {
    return FromUtf8(list.table[static_cast<std::size_t>(row)].entryText);
}

int FirstEntryBeginningWith(const ListModel &list, const QString &text) {
    if (text.isEmpty())
        return -1;
    for (int row = 0; row < Count(list); ++row)
        if (EntryText(list, row).startsWith(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

bool ShownWith(int list, int bandCount) {
    return list < WindowModel::ThirdDigit || (list == WindowModel::ThirdDigit && bandCount >= 5) ||
           bandCount == 6;
}

// Four bands show the described lists. From five bands the multiplier adds gold (× 0,1) and silver
// (× 0,01) after its ten digit rows and the tolerance adds the precision ones after its five.
BandTable TableFor(int list, int bandCount) {
    switch (list) {
    case WindowModel::Multiplier:
        return bandCount == 4 ? BandTable(DigitBands) : BandTable(ExtendedMultiplierBands);
    case WindowModel::ToleranceList:
        return bandCount == 4 ? BandTable(ToleranceBands) : BandTable(ExtendedToleranceBands);
    case WindowModel::Coefficient:
        return TemperatureCoefficientBands;
    default:
        return DigitBands;
    }
}

// Where a list stands when the window opens: silver for the tolerance, the first entry else.
int StartPosition(int list) {
    return list == WindowModel::ToleranceList ? 3 : 0;
}

bool SameTable(BandTable a, BandTable b) {
    return a.data() == b.data() && a.size() == b.size();
}

// The power of ten a multiplier row stands for: its number of zeros, then gold and silver.
int PowerAt(int row) {
    return row < 10 ? row : 9 - row;
}

int RowOfPower(int power) {
    return power >= 0 ? power : 9 - power;
}

// (first × 10 + second) or (first × 100 + second × 10 + third), times the multiplier's power of
// ten; none while a list has no entry.
std::optional<double> ValueOf(const std::vector<int> &digits, int multiplier) {
    if (multiplier < 0 || std::ranges::any_of(digits, [](int d) { return d < 0; }))
        return std::nullopt;
    double mantissa = 0;
    for (int digit : digits)
        mantissa = mantissa * 10 + digit;
    const int power = PowerAt(multiplier);
    double scale = 1;
    for (int i = 0; i < std::abs(power); ++i)
        scale *= 10;
    return power < 0 ? mantissa / scale : mantissa * scale;
}

// The panel writes a fraction with the locale's separator: "." in these tests.
QString PanelText(std::string_view text) {
    return FromUtf8(text).replace(',', '.');
}

} // namespace

WindowModel::WindowModel() {
    for (int list = 0; list < ListCount; ++list) {
        lists_[list].table = TableFor(list, bandCount_);
        if (Shown(list))
            Select(list, StartPosition(list));
    }
}

bool WindowModel::Shown(int list) const {
    return ShownWith(list, bandCount_);
}

int WindowModel::OpenList() const {
    for (int list = 0; list < ListCount; ++list)
        if (lists_[list].open)
            return list;
    return -1;
}

void WindowModel::Select(int list, int position) {
    ListModel &l = lists_[list];
    l.position = position;
    l.text = EntryText(l, position);
    // Shown only in a field with the keyboard, as the platform's list shows it.
    l.textSelected = focus_ == list || l.open;
    if (const auto color = BandColorFor(l.table, static_cast<ListPosition>(position)))
        l.band = *color;
}

// A field that loses the keyboard drops its selection; one reached with Tab selects its text.
void WindowModel::MoveFocus(int control, bool byTab) {
    if (focus_ >= 0 && focus_ != control)
        lists_[focus_].textSelected = false;
    focus_ = control;
    if (byTab && control >= 0)
        lists_[control].textSelected = true;
}

void WindowModel::ClickIntoField(int list) {
    MoveFocus(list, false);
    lists_[list].textSelected = false;
}

void WindowModel::ChooseWithMouse(int list, int row) {
    MoveFocus(list, false);
    Select(list, row);
    lists_[list].open = false;
}

// Opening takes the first entry that begins with the text and shows it whole, but chooses
// nothing: no Click, so the band stays.
void WindowModel::Open(int list) {
    MoveFocus(list, false);
    ListModel &l = lists_[list];
    l.open = true;
    if (const int position = FirstEntryBeginningWith(l, l.text); position >= 0) {
        l.position = position;
        l.text = EntryText(l, position);
        l.textSelected = true;
    }
    l.highlight = l.position;
}

// Open or closed, an arrow chooses the next entry, or the first when none is selected; at either
// end it chooses the same one again.
void WindowModel::Arrow(int list, int step) {
    ListModel &l = lists_[list];
    if (!l.open && focus_ != list)
        ClickIntoField(list);
    const int from = l.open ? l.highlight : l.position;
    const int to = from < 0 ? 0 : std::clamp(from + step, 0, Count(l) - 1);
    Select(list, to);
    if (l.open)
        l.highlight = to;
}

// Control characters type nothing; letters, marks, format characters such as the right-to-left
// mark, private-use characters and whole surrogate pairs type themselves.
bool WindowModel::TypingInserts(const QString &keyText) {
    if (keyText.isEmpty())
        return false;
    const QChar c = keyText.front();
    return c.category() == QChar::Other_Format || c.isPrint() ||
           c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && keyText.size() > 1 && keyText[1].isLowSurrogate());
}

// Typed or pasted text replaces a selected text, or goes after the text, up to the field's limit.
// With nothing selected and no room left it changes nothing, and is no edit.
void WindowModel::Insert(int list, const QString &insertion) {
    const ListModel &l = lists_[list];
    const QString kept = l.textSelected ? QString() : l.text;
    const QString added = insertion.left(std::max<qsizetype>(0, MaxTextLength - kept.size()));
    if (kept == l.text && added.isEmpty())
        return;
    Edit(list, kept + added);
}

// Typing goes where the keyboard is: into the open list's field, the focused field, or a field
// clicked into first. A key replaces a selected text.
void WindowModel::Type(int list, const QString &text, bool replacing) {
    ReachField(list);
    if (replacing)
        lists_[list].textSelected = true;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString key = text.mid(i, length);
        i += length;
        if (TypingInserts(key))
            Insert(list, key);
    }
}

void WindowModel::Paste(int list, const QString &text) {
    ReachField(list);
    if (!text.isEmpty())
        Insert(list, text);
}

void WindowModel::Backspace(int list, int times) {
    ReachField(list);
    for (int i = 0; i < times; ++i) {
        QString text = lists_[list].text;
        if (text.isEmpty())
            return;
        if (lists_[list].textSelected) {
            text.clear();
        } else {
            const bool pair = text.size() > 1 && text.back().isLowSurrogate() &&
                              text[text.size() - 2].isHighSurrogate();
            text.chop(pair ? 2 : 1);
        }
        Edit(list, text);
    }
}

void WindowModel::ReachField(int list) {
    if (!lists_[list].open && focus_ != list)
        ClickIntoField(list);
}

// The user edited the field, perhaps into the text it had (a selected entry pasted over itself):
// an open list selects the first entry the text begins; a closed one keeps its entry when the field
// still shows exactly that entry's text, and otherwise selects none. The edit raises Change, so a
// value list previews the value.
void WindowModel::Edit(int list, const QString &text) {
    ListModel &l = lists_[list];
    l.textSelected = false;
    if (l.open) {
        l.position = FirstEntryBeginningWith(l, text);
        l.highlight = l.position;
    } else if (l.position < 0 || text != EntryText(l, l.position)) {
        l.position = -1;
    }
    l.text = text;
    if (list == ToleranceList || list == Coefficient)
        return;
    const auto value = ValueOf(Digits(), lists_[Multiplier].position);
    value_ = value ? FromUtf8(ValueText(*value, ".")) : QString();
}

std::vector<int> WindowModel::Digits() const {
    std::vector<int> digits{lists_[FirstDigit].position, lists_[SecondDigit].position};
    if (Shown(ThirdDigit))
        digits.push_back(lists_[ThirdDigit].position);
    return digits;
}

// Enter only closes an open list, choosing nothing again: the highlighted entry is already the
// selected one, and typed text stays as typed. With every list closed it does nothing.
void WindowModel::Enter() {
    Escape();
}

void WindowModel::Escape() {
    for (ListModel &l : lists_)
        l.open = false;
}

// The keyboard goes round OK, CB2, CB3, "SALIR  ", CB1 and CB4, a list that a band count adds
// coming right after the one it stands after; an open list closes, choosing nothing.
void WindowModel::Tab() {
    Escape();
    std::vector<int> order{OKButton, SecondDigit, Multiplier, EscButton, FirstDigit, ToleranceList};
    if (Shown(ThirdDigit))
        order.insert(std::ranges::find(order, SecondDigit) + 1, ThirdDigit);
    if (Shown(Coefficient))
        order.insert(std::ranges::find(order, ToleranceList) + 1, Coefficient);
    const auto at = std::ranges::find(order, focus_);
    MoveFocus(at + 1 == order.end() ? order.front() : *(at + 1), true);
}

// OK writes the value and the tolerance, and with six bands the coefficient; a list with no entry
// selected changes nothing.
void WindowModel::PressOK() {
    MoveFocus(OKButton, false);
    const auto value = ValueOf(Digits(), lists_[Multiplier].position);
    const auto tolerance = RowAt(lists_[ToleranceList].table, lists_[ToleranceList].position);
    const auto coefficient = RowAt(lists_[Coefficient].table, lists_[Coefficient].position);
    if (!value || !tolerance || (Shown(Coefficient) && !coefficient))
        return;
    value_ = "R =  " + FromUtf8(ValueText(*value, "."));
    tolerance_ = PanelText(tolerance->tolerance->text);
    if (Shown(Coefficient))
        coefficient_ = PanelText(coefficient->coefficient->text);
}

// Switching keeps the choice of every list that stays. A list whose entries change keeps its
// position where the new entries hold it, and gives a lost choice (gold, silver or a precision
// tolerance, going back to four) its start-up entry; one with no entry selected keeps its text,
// unselected. A new list starts at its first entry; the keyboard on a list that goes moves to OK.
void WindowModel::ChooseBandCount(int bandCount) {
    if (bandCount == bandCount_)
        return;
    const int before = bandCount_;
    bandCount_ = bandCount;
    for (int list = 0; list < ListCount; ++list) {
        ListModel &l = lists_[list];
        const BandTable table = TableFor(list, bandCount);
        if (!Shown(list)) {
            if (focus_ == list)
                focus_ = OKButton;
            l = ListModel{table};
        } else if (!ShownWith(list, before)) {
            l = ListModel{table};
            Select(list, 0);
            if (list == Coefficient)
                coefficient_.clear();
        } else if (!SameTable(table, l.table)) {
            const int kept = l.position;
            l.table = table;
            if (kept >= Count(l))
                Select(list, StartPosition(list));
            else if (kept >= 0)
                Select(list, kept);
            else
                l.textSelected = false; // the field is given its text again
        }
    }
}

} // namespace window

namespace window {

// Four bands show a value of 0 to 9 ohms, or two significant digits from 10 ohms, and the
// described tolerances; anything else is shown with five bands. Five and six show three digits
// and a multiplier from × 0,01: the value's digits as far to the left as they go, and zero as
// three black digits times one.
void WindowModel::PasteValue(const std::optional<PastedResistance> &value) {
    MoveFocus(OKButton, false);
    if (!value)
        return;
    int mantissa = value->mantissa, power = value->power;
    while (mantissa != 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        ++power;
    }
    // Four bands: first digit 0 for 0 to 9 ohms, else two digits and the number of zeros.
    const bool belowTen = power == 0 && mantissa < 10;
    const int twoDigits = belowTen ? mantissa : mantissa < 10 ? mantissa * 10 : mantissa;
    const int zeros = belowTen ? 0 : mantissa < 10 ? power - 1 : power;
    const bool fitsFour = twoDigits < 100 && zeros >= 0 && zeros <= 9 &&
                          value->tolerance < static_cast<int>(ToleranceBands.size());
    if (bandCount_ == 4 && fitsFour) {
        Select(FirstDigit, twoDigits / 10);
        Select(SecondDigit, twoDigits % 10);
        Select(Multiplier, zeros);
    } else {
        ChooseBandCount(std::max(bandCount_, 5));
        if (mantissa == 0)
            power = 0; // three black digits, times one
        while (mantissa != 0 && mantissa * 10 <= 999 && power > -2) {
            mantissa *= 10;
            --power;
        }
        Select(FirstDigit, mantissa / 100);
        Select(SecondDigit, mantissa / 10 % 10);
        Select(ThirdDigit, mantissa % 10);
        Select(Multiplier, RowOfPower(power));
    }
    if (value->tolerance >= 0)
        Select(ToleranceList, value->tolerance);
    PressOK();
}

} // namespace window
