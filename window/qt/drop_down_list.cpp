#include "drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

namespace window {

namespace {

// Typed text is never completed. QComboBox builds a completer over its entries for a field that has
// none; the field borrows this bare one while it is handed over, which saves that work, and all
// lists share it, since even a bare completer costs a little at start-up.
QCompleter &BareCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return *completer;
}

} // namespace

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent) {
    auto *field = new QLineEdit(this);
    field->setCompleter(&BareCompleter());
    setLineEdit(field);
    field->setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // QComboBox takes the keyboard when the wheel turns over it; the platform's list does not.
    setFocusPolicy(Qt::StrongFocus);
    // QComboBox selects an entry matching the typed text on Enter and on focus-out; typed text
    // must never choose an entry, and nothing here listens to editingFinished.
    disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);

    connect(lineEdit(), &QLineEdit::textEdited, this, &DropDownList::onTextEdited);
    // A choice QComboBox makes itself, the mouse's among them; it has already shown the entry's
    // text. Like the platform's list, a field without the keyboard shows no selection.
    connect(this, &QComboBox::activated, this, [this] {
        if (hasFocus())
            toldAsNewText([this] { lineEdit()->selectAll(); });
        emit Click();
    });
}

// Opening the list takes the first entry that begins with the field's text, if any, and shows it
// whole and selected, so that typing replaces it; that is no choice, so it raises no Click. A
// text that no entry begins stays as selected as it was, as in the platform's list.
void DropDownList::showPopup() {
    const bool wholeTextSelected =
        !currentText().isEmpty() && lineEdit()->selectedText() == currentText();
    const int position = firstEntryBeginningWith(currentText());
    if (position >= 0)
        selectShowingText(position);
    // The list's popup is made on first use, not at start-up; it reaches this filter before its
    // own.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    view()->window()->installEventFilter(this);
    if (popupDelegate_ && itemDelegate() != popupDelegate_)
        setItemDelegate(popupDelegate_);
    QComboBox::showPopup();
    // The open list highlights the selection, or nothing. On a desktop (not on the headless
    // platform) the list's view takes its first entry as current when it gets the focus, and an
    // arrow key would step from there; once set through the view, the highlight stays.
    view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
    if (position >= 0 || wholeTextSelected)
        toldAsNewText([this] { lineEdit()->selectAll(); });
}

void DropDownList::SetPopupDelegate(QAbstractItemDelegate *delegate) {
    popupDelegate_ = delegate;
}

void DropDownList::AddItem(const QString &text) {
    if (count() > 0)
        return addItem(text);
    // QComboBox selects the first entry added to an empty list.
    keepingText([&] {
        addItem(text);
        setCurrentIndex(-1);
    });
}

colorcode::ListPosition DropDownList::ListIndex() const {
    return static_cast<colorcode::ListPosition>(currentIndex());
}

// A list chosen from code while the keyboard is elsewhere (at start-up, by a pasted value) shows
// its text unselected, as the platform's list does.
void DropDownList::SetListIndex(colorcode::ListPosition position) {
    if (position < 0)
        setCurrentIndex(position);
    else if (hasFocus())
        showEntry(position);
    else
        selectShowingText(position);
    emit Click();
}

// QComboBox writes the entry's text only when the position changes; writing it once more would
// make screen readers hear it twice.
void DropDownList::selectShowingText(int position) {
    setCurrentIndex(position);
    if (currentText() != itemText(position))
        setEditText(itemText(position));
}

// Selects the entry and shows its text, wholly selected.
void DropDownList::showEntry(int position) {
    toldAsNewText([&] {
        selectShowingText(position);
        lineEdit()->selectAll();
    });
}

namespace {

QAccessible::UpdateHandler platformUpdates = nullptr;

void TellPlatform(QAccessibleEvent &event) {
    QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(platformUpdates);
    QAccessible::updateAccessibility(&event);
    QAccessible::installUpdateHandler(ours);
}

// Qt tells of a replaced text as the old text deleted, then the new inserted. Orca says
// "Selection deleted." for a deletion of the text it last saw selected, which a chosen entry always
// is; told the other way round, the new text inserted before the old and the old deleted after
// it, Orca reads the new text as it comes and finds the deleted text no longer selected.
void NewTextFirst(QAccessibleTextUpdateEvent &update) {
    QAccessibleInterface *field = update.accessibleInterface();
    if (!field)
        return TellPlatform(update);
    QAccessibleTextInsertEvent inserted(field, update.changePosition(), update.textInserted());
    QAccessibleTextRemoveEvent removed(
        field, update.changePosition() + int(update.textInserted().size()), update.textRemoved());
    TellPlatform(inserted);
    TellPlatform(removed);
}

// Selection and cursor moves are not told at all: screen readers compare each with the last and
// would follow an entry with "selected", "unselected" or a stray letter.
void AsNewText(QAccessibleEvent *event) {
    switch (event->type()) {
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        return;
    case QAccessible::TextUpdated:
        return NewTextFirst(*static_cast<QAccessibleTextUpdateEvent *>(event));
    default:
        return TellPlatform(*event);
    }
}

// Nothing of the field's text is told: screen readers read it afresh when the keyboard returns.
void TextUntold(QAccessibleEvent *event) {
    switch (event->type()) {
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
        return;
    default:
        return TellPlatform(*event);
    }
}

// Makes the change with what it tells screen readers passed through the handler.
void ToldThrough(QAccessible::UpdateHandler handler, const std::function<void()> &change) {
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(handler);
    if (previous != AsNewText && previous != TextUntold)
        platformUpdates = previous;
    change();
    QAccessible::installUpdateHandler(previous);
}

} // namespace

// A choice's text is selected only so that typing replaces it, and a field the keyboard reaches
// or leaves selects or unselects its text as a matter of course; a screen reader says the entry,
// or the control with its entry, and nothing of the selection.
void DropDownList::toldAsNewText(const std::function<void()> &change) {
    ToldThrough(AsNewText, change);
}

void DropDownList::focusInEvent(QFocusEvent *event) {
    toldAsNewText([&] { QComboBox::focusInEvent(event); });
}

void DropDownList::focusOutEvent(QFocusEvent *event) {
    toldAsNewText([&] { QComboBox::focusOutEvent(event); });
}

// The arrow keys choose the next or previous entry, or the first when none is selected; at either
// end they choose the same entry again, as the platform's list does.
void DropDownList::keyPressEvent(QKeyEvent *event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!arrow || (event->modifiers() & Qt::AltModifier))
        return QComboBox::keyPressEvent(event);
    step(currentIndex(), event->key() == Qt::Key_Down ? 1 : -1);
}

// The wheel over the closed list chooses nothing and goes on to the window beneath, as with the
// platform's list; over the open list it reaches the list's popup, which scrolls.
void DropDownList::wheelEvent(QWheelEvent *event) {
    event->ignore();
}

void DropDownList::onTextEdited(const QString &text) {
    const int position = positionAfterEdit(text);
    selectKeepingText(position);
    if (view()->isVisible())
        view()->setCurrentIndex(model()->index(position, modelColumn(), rootModelIndex()));
    emit Change();
}

// The entry an edit of the field leaves selected. The open list selects the first entry the text
// begins. The closed list selects none, except that an edit which leaves the field showing exactly
// the selected entry's text (a paste of that text over it) keeps that entry, as the platform's list
// does: the position and the field still agree, so the value shown with Change is that entry's.
// Either way the edit raises Change and no Click.
int DropDownList::positionAfterEdit(const QString &text) const {
    if (view()->isVisible())
        return firstEntryBeginningWith(text);
    const int selected = currentIndex();
    return selected >= 0 && itemText(selected) == text ? selected : -1;
}

void DropDownList::selectKeepingText(int position) {
    keepingText([&] { setCurrentIndex(position); });
}

// Changing QComboBox's entries or index rewrites the text field; the user's text and cursor must
// survive.
void DropDownList::keepingText(const std::function<void()> &change) {
    QLineEdit *field = lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    change();
    if (field->text() != text)
        field->setText(text);
    field->setCursorPosition(cursor);
}

int DropDownList::firstEntryBeginningWith(const QString &text) const {
    if (text.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row)
        if (itemText(row).startsWith(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

namespace {

bool IsEnter(const QKeyEvent &key) {
    return key.key() == Qt::Key_Enter || key.key() == Qt::Key_Return;
}

} // namespace

// QComboBox filters its text field's events too; asking for view() there would make the popup.
bool DropDownList::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QAbstractItemView *>(watched) &&
        IsEnter(*static_cast<QKeyEvent *>(event))) {
        // The popup chooses its highlighted entry on Enter's shortcut override, before the key
        // press; claimed here, Enter arrives as a key press, which only closes the list.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == view()->viewport())
        return chooseWithMouse(watched, event);
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractItemView *>(watched))
        return handlePopupKey(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::MouseButtonPress && watched == view()->window())
        keepFieldOnClosingClick(*view()->window(), static_cast<QMouseEvent *>(event));
    return QComboBox::eventFilter(watched, event);
}

// The popup's own filter chooses the entry the button is released over: it closes the list, so
// the keyboard returns to the field, and then shows the entry's text. Screen readers say the
// field with its text as the keyboard returns; told of the new text as well, they would say the
// entry twice, and take it for a selection that the next choice deletes. A release that chooses
// nothing goes on as usual, through that filter again, which again does nothing with it.
bool DropDownList::chooseWithMouse(QObject *viewport, QEvent *release) {
    bool chosen = false;
    ToldThrough(TextUntold, [&] { chosen = view()->window()->eventFilter(viewport, release); });
    return chosen;
}

// A click into the text field closes the open list and does no more: the field keeps its
// selection, so that typing still replaces the entry. QComboBox would pass the click on to the
// field, which would put the cursor there.
void DropDownList::keepFieldOnClosingClick(QWidget &popup, QMouseEvent *click) {
    const QPoint at = lineEdit()->mapFromGlobal(click->globalPosition().toPoint());
    if (lineEdit()->rect().contains(at))
        popup.setAttribute(Qt::WA_NoMouseReplay);
}

// With the list open, the keys reach the list first. The arrow keys choose entries; the keys that
// close the list are left to it; every other key edits the text field.
bool DropDownList::handlePopupKey(QKeyEvent *key) {
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (key->modifiers() & Qt::AltModifier)
            return false;
        stepInPopup(key->key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The open list shows every entry, so a page takes the selection to the first or last.
        stepInPopup(key->key() == Qt::Key_PageDown ? count() : -count());
        return true;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // The entry the open list highlights is already the chosen one, and typed text stays as
        // typed: Enter only closes the list. QComboBox would choose the entry again.
        hidePopup();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F4:
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab closes the list, choosing nothing, and goes on to the next control.
        hidePopup();
        focusNextPrevChild(key->key() == Qt::Key_Tab);
        return true;
    default:
        QCoreApplication::sendEvent(lineEdit(), key);
        return true;
    }
}

void DropDownList::stepInPopup(int rows) {
    const QModelIndex highlighted = view()->currentIndex();
    step(highlighted.isValid() ? highlighted.row() : -1, rows);
    view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}

// Chooses the entry `rows` away from `from`, not past either end; from none, the first.
void DropDownList::step(int from, int rows) {
    if (count() == 0)
        return;
    const int to = from < 0 ? 0 : std::clamp(from + rows, 0, count() - 1);
    showEntry(to);
    emit Click();
}

} // namespace window
