// Drives a window the way a person does: mouse clicks and keys sent where the platform would
// send them, never direct calls of the handlers. Steps are short phrases so tests read as tables.
#pragma once

#include "drop_down_list.h"
#include "window_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace window {

class UserDriver {
public:
    explicit UserDriver(QWidget &form) : form_(form) {}

    DropDownList &List(const QString &name) const { return *Control<DropDownList>(form_, name); }

    // Where the platform sends keys: the open popup's list, else the focused control.
    static QWidget *KeyTarget() {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }

    // One key press per character, as a keyboard or input method delivers it; a character
    // outside the basic plane arrives whole, as a surrogate pair.
    static void Type(const QString &text) {
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                    ? 2
                    : 1;
            QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key_unknown, text.mid(i, length),
                                Qt::NoModifier);
            i += length;
        }
    }

    void Click(const QString &button) const {
        QTest::mouseClick(form_.findChild<QPushButton *>(button), Qt::LeftButton);
    }

    // Clicks the list's arrow, which opens a closed list and closes an open one.
    void ClickArrow(DropDownList &list) const {
        QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(list.width() - 6, list.height() / 2));
    }

    // Gives the list's text field the keyboard, unless it has it: a click into the field puts the
    // cursor at the end of the text, as a click right of the text does.
    void Focus(DropDownList &list) const {
        if (list.view()->isVisible() || list.hasFocus())
            return;
        QTest::mouseClick(list.lineEdit(), Qt::LeftButton);
        Key(Qt::Key_End);
    }

    void Open(DropDownList &list) const {
        if (!list.view()->isVisible())
            ClickArrow(list);
    }

    void ChooseWithMouse(DropDownList &list, int row) const {
        Open(list);
        ClickEntry(list, row);
    }

    // Clicks an entry of the open list as a person's second click comes: once the list shows, and
    // later than a double-click interval after the click that opened it.
    static void ClickEntry(DropDownList &list, int row) {
        // On a desktop platform the popup shows a moment later; the click must find it there.
        QVERIFY(QTest::qWaitForWindowExposed(list.view()->window()));
        // A freshly opened list ignores a release for a double-click interval, so that the
        // click which opened it chooses nothing.
        QTest::qWait(QApplication::doubleClickInterval() + 1);
        QAbstractItemView *view = list.view();
        // Entries below the open list's last shown row are scrolled to, as with its scroll bar.
        view->scrollTo(view->model()->index(row, 0));
        const QPoint entry = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), entry);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry);
    }

    void Arrows(DropDownList &list, Qt::Key key, int times) const {
        if (!list.view()->isVisible())
            Focus(list);
        for (int i = 0; i < times; ++i)
            Key(key);
    }

    // The wheel goes where the pointer is, over the list's text field; while a list is open, its
    // popup takes every wheel event. A widget that ignores the wheel passes it to its parent, as
    // Qt does with the wheel of a mouse (not with an event sent from code), up to the window.
    static void Wheel(DropDownList &list, bool down) {
        QWidget *popup = QApplication::activePopupWidget();
        const QPoint global = list.lineEdit()->mapToGlobal(list.lineEdit()->rect().center());
        for (QWidget *target = popup ? popup : list.lineEdit(); target;
             target = target->parentWidget()) {
            QWheelEvent wheel(target->mapFromGlobal(global), global, {},
                              QPoint(0, down ? -120 : 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(target, &wheel);
            if (wheel.isAccepted() || target->isWindow())
                return;
        }
    }

    // Types where the field's cursor is (over a selected text), or over all of it.
    void TypeInto(DropDownList &list, const QString &text, bool replacing = false) const {
        Focus(list);
        if (replacing)
            Key(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }

    void PasteInto(DropDownList &list, const QString &text) const {
        QApplication::clipboard()->setText(text);
        Focus(list);
        Key(Qt::Key_V, Qt::ControlModifier);
    }

    // Ctrl+V with the keyboard on OK, outside every text field.
    void PasteValue(const QString &text) const {
        QApplication::clipboard()->setText(text);
        form_.findChild<QPushButton *>("OK")->setFocus();
        QTest::keyClick(&form_, Qt::Key_V, Qt::ControlModifier);
    }

    // The window's menu, opened with the right button on one of the window's items; none if
    // nothing opened.
    static QMenu *RightClickMenu(QWidget &item) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                item.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&item, &click);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // "4 bandas", "5 bandas" or "6 bandas" from the window's menu, opened with Shift+F10 while a
    // button has the keyboard (in a list's field it opens the field's own menu), else with the
    // right button on the drawing.
    void ChooseBandCount(int bandCount) const {
        if (qobject_cast<QPushButton *>(QApplication::focusWidget())) {
            Key(Qt::Key_F10, Qt::ShiftModifier);
            return ChooseBandCountIn(qobject_cast<QMenu *>(QApplication::activePopupWidget()),
                                     bandCount);
        }
        ChooseBandCountIn(RightClickMenu(*Control(form_, "Label7")), bandCount);
    }

    // The band count chosen in the window's open menu with the arrow keys and Enter.
    void ChooseBandCountIn(QMenu *menu, int bandCount) const {
        QVERIFY(menu);
        const QString text = QStringLiteral("&%1 bandas").arg(bandCount);
        for (qsizetype i = 0; i < menu->actions().size(); ++i) {
            if (menu->activeAction() && menu->activeAction()->text() == text)
                break;
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QCOMPARE(menu->activeAction() ? menu->activeAction()->text() : QString(), text);
        QTest::keyClick(menu, Qt::Key_Return);
        MenuClosed();
    }

    // A desktop gives the window back the keyboard when its menu closes; the headless platform
    // leaves that to the window.
    void MenuClosed() const {
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form_));
        // A running program handles what the menu's closing posted before the person's next
        // click; a list clicked before that does not open.
        QCoreApplication::processEvents();
    }

    void Backspace(DropDownList &list, int times) const {
        Focus(list);
        for (int i = 0; i < times; ++i)
            Key(Qt::Key_Backspace);
    }

    // One step: "<list> <action> [argument]", a button's name, or a key's name.
    void Do(const QString &step) const {
        if (step == "OK" || step == "Esc")
            return Click(step);
        if (step == "Enter")
            return Key(Qt::Key_Return);
        if (step == "Tab")
            return Key(Qt::Key_Tab);
        if (step == "Escape")
            return Key(Qt::Key_Escape);
        DropDownList &list = List(step.section(' ', 0, 0));
        const QString action = step.section(' ', 1, 1);
        const QString argument = step.section(' ', 2);
        if (action == "mouse")
            return ChooseWithMouse(list, argument.toInt());
        if (action == "code")
            return list.SetListIndex(static_cast<colorcode::ListPosition>(argument.toInt()));
        if (action == "open")
            return Open(list);
        if (action == "wheel")
            return Wheel(list, argument == "down");
        if (action == "down" || action == "up")
            return Arrows(list, action == "down" ? Qt::Key_Down : Qt::Key_Up, argument.toInt());
        if (action == "type" || action == "retype")
            return TypeInto(list, argument, action == "retype");
        if (action == "paste")
            return PasteInto(list, argument);
        if (action == "backspace")
            return Backspace(list, argument.toInt());
        QFAIL(qPrintable("unknown step: " + step));
    }

private:
    QWidget &form_;
};

} // namespace window
