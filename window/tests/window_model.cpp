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
    if (const auto color = BandColorFor(l.table, static_cast<ListPosition>(position)))
        l.band = *color;
}

void WindowModel::ChooseWithMouse(int list, int row) {
    Select(list, row);
    lists_[list].open = false;
}

void WindowModel::Open(int list) {
    lists_[list].open = true;
    lists_[list].highlight = lists_[list].position;
}

void WindowModel::Arrow(int list, int step) {
    ListModel &l = lists_[list];
    if (!l.open)
        return Wheel(list, step);
    const int to = l.highlight < 0 ? 0 : std::clamp(l.highlight + step, 0, Count(l) - 1);
    l.highlight = to;
    if (to != l.position)
        Select(list, to);
    else
        l.text = EntryText(l, to);
}

// With the list closed, the arrow keys and the wheel move one entry, and not past either end.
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

QString WindowModel::Inserted(const QString &text, const QString &insertion) {
    return text + insertion.left(std::max<qsizetype>(0, MaxTextLength - text.size()));
}

void WindowModel::Type(int list, const QString &text, bool replacing) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString key = text.mid(i, length);
        i += length;
        if (!TypingInserts(key))
            continue;
        Edit(list, Inserted(replacing ? QString() : lists_[list].text, key));
        replacing = false;
    }
}

void WindowModel::Paste(int list, const QString &text) {
    if (!text.isEmpty())
        Edit(list, Inserted(lists_[list].text, text));
}

void WindowModel::Backspace(int list, int times) {
    for (int i = 0; i < times; ++i) {
        QString text = lists_[list].text;
        if (text.isEmpty())
            return;
        const bool pair = text.size() > 1 && text.back().isLowSurrogate() &&
                          text[text.size() - 2].isHighSurrogate();
        text.chop(pair ? 2 : 1);
        Edit(list, text);
    }
}

// The user changed the text: an open list selects the first entry it begins, a closed one none;
// a value list previews the value.
void WindowModel::Edit(int list, const QString &text) {
    ListModel &l = lists_[list];
    if (text == l.text)
        return;
    l.text = text;
    if (l.open) {
        l.position = FirstEntryBeginningWith(l, text);
        l.highlight = l.position;
    } else {
        l.position = -1;
    }
    if (list == 3)
        return;
    const auto value = ResistanceValue(static_cast<ListPosition>(lists_[0].position),
                                       static_cast<ListPosition>(lists_[1].position),
                                       static_cast<ListPosition>(lists_[2].position));
    value_ = value ? FromUtf8(ValueText(*value, ".")) : QString();
}

void WindowModel::Enter() {
    const int list = OpenList();
    if (list < 0 || lists_[list].highlight < 0)
        return;
    ChooseWithMouse(list, lists_[list].highlight);
}

void WindowModel::Escape() {
    for (ListModel &l : lists_)
        l.open = false;
}

void WindowModel::PressOK() {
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
