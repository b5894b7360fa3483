// A drop-down list with an editable text field, built on QComboBox: entries in the order appended,
// a selected position (-1 for none), Click when an entry is chosen and Change when the text is
// edited.
#pragma once

#include "types.h"

#include <QComboBox>
#include <QPointer>

#include <functional>

namespace window {

// What differs from a plain QComboBox:
// - a selection made from code raises Click, as a user's choice does;
// - typing with the list closed selects nothing, and the typed text stays in the field, unless
//   the field is left showing the selected entry's own text (positionAfterEdit);
// - typing with the list open edits the field and selects the first entry that begins with the
//   text, ignoring case;
// - the arrow keys choose an entry, open or closed, and every step raises Click, even at an end;
// - Enter on the open list only closes it, choosing nothing again and keeping typed text;
// - the wheel chooses nothing and takes no keyboard: it passes on to the window beneath;
// - opening the list selects the first entry that begins with the text, if any, and shows it;
// - a chosen entry's text is shown wholly selected, so that typing replaces it;
// - typed text is never completed, inserted, or turned into a selection by Enter or focus-out;
// - screen readers hear an entry chosen with the keys as the field's new text (toldAsNewText), one
//   chosen with the mouse with the field as the keyboard returns to it (chooseWithMouse), and
//   nothing of the selection that a choice or the keyboard's arrival makes.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);

    // Appends an entry without selecting it, even when it is the first.
    void AddItem(const QString &text);

    colorcode::ListPosition ListIndex() const;
    void SetListIndex(colorcode::ListPosition position);

    void showPopup() override;

    // How the open list draws its entries; set on the list's popup when it first opens.
    void SetPopupDelegate(QAbstractItemDelegate *delegate);

signals:
    void Click();
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTextEdited(const QString &text);
    int positionAfterEdit(const QString &text) const;
    bool handlePopupKey(QKeyEvent *key);
    bool chooseWithMouse(QObject *viewport, QEvent *release);
    void keepFieldOnClosingClick(QWidget &popup, QMouseEvent *click);
    void stepInPopup(int rows);
    void step(int from, int rows);
    void selectShowingText(int position);
    void showEntry(int position);
    void toldAsNewText(const std::function<void()> &change);
    void selectKeepingText(int position);
    void keepingText(const std::function<void()> &change);
    int firstEntryBeginningWith(const QString &text) const;

    QPointer<QAbstractItemDelegate> popupDelegate_;
};

} // namespace window
