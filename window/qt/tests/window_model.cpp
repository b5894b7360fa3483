#include "window_model.h"

#include "resistance.h"
#include "value_text.h"

#include <algorithm>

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

} // namespace

WindowModel::WindowModel()
    : lists_{ListModel{DigitBands}, ListModel{DigitBands}, ListModel{DigitBands},
             ListModel{ToleranceBands}} {
    for (int list = 0; list < 4; ++list)
        Select(list, list == 3 ? 3 : 0);
}

int WindowModel::OpenList() const {
    for (int list = 0; list < 4; ++list)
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

// With the list closed, the wheel moves one entry, and not past either end.
void WindowModel::Wheel(int list, int step) {
    const int to = lists_[list].position + step;
    if (to >= 0 && to < Count(lists_[list]) && to != lists_[list].position)
        Select(list, to);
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
    if (list == 3)
        return;
    const auto value = ResistanceValue(static_cast<ListPosition>(lists_[0].position),
                                       static_cast<ListPosition>(lists_[1].position),
                                       static_cast<ListPosition>(lists_[2].position));
    value_ = value ? FromUtf8(ValueText(*value, ".")) : QString();
}

// Enter chooses the highlighted entry of the open list, or just closes a list with none.
void WindowModel::Enter() {
    const int list = OpenList();
    if (list < 0)
        return;
    if (lists_[list].highlight < 0)
        lists_[list].open = false;
    else
        ChooseWithMouse(list, lists_[list].highlight);
}

void WindowModel::Escape() {
    for (ListModel &l : lists_)
        l.open = false;
}

// The keyboard goes round OK, CB2, CB3, "SALIR  ", CB1 and CB4; an open list closes, choosing
// nothing.
void WindowModel::Tab() {
    Escape();
    static constexpr int Order[] = {OKButton, 1, 2, EscButton, 0, 3};
    const auto at = std::find(std::begin(Order), std::end(Order), focus_);
    MoveFocus(at + 1 == std::end(Order) ? Order[0] : *(at + 1), true);
}

void WindowModel::PressOK() {
    MoveFocus(OKButton, false);
    const auto tolerance = ToleranceTextFor(static_cast<ListPosition>(lists_[3].position));
    const auto result = ResultText(static_cast<ListPosition>(lists_[0].position),
                                   static_cast<ListPosition>(lists_[1].position),
                                   static_cast<ListPosition>(lists_[2].position), ".");
    if (!tolerance || !result)
        return;
    value_ = FromUtf8(*result);
    tolerance_ = FromUtf8(*tolerance);
}

} // namespace window

namespace window {

void WindowModel::PasteValue(const std::optional<std::array<int, 4>> &bands) {
    MoveFocus(OKButton, false);
    if (!bands)
        return;
    for (int list = 0; list < 4; ++list)
        if ((*bands)[list] >= 0)
            Select(list, (*bands)[list]);
    PressOK();
}

} // namespace window
