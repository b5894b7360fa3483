// Drives a window the way a person does: mouse clicks and keys sent where the platform would
// send them, never direct calls of the handlers. Steps are short phrases so tests read as tables.
#pragma once

#include "drop_down_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace window {

class UserDriver {
  public:
    explicit UserDriver(QWidget &form) : form_(form) {}

    DropDownList &List(const QString &name) const {
        return *form_.findChild<DropDownList *>(name, Qt::FindDirectChildrenOnly);
    }

    // Where the platform sends keys: the open popup's list, else the focused control.
    static QWidget *KeyTarget() {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }

    static void Type(const QString &text) { QTest::keyClicks(KeyTarget(), text); }

    void Click(const QString &button) const {
        QTest::mouseClick(form_.findChild<QPushButton *>(button), Qt::LeftButton);
    }

    // Clicks the list's arrow, which opens a closed list and closes an open one.
    void ClickArrow(DropDownList &list) const {
        QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(list.width() - 6, list.height() / 2));
    }

    // Clicks into the text field and moves the cursor to its end.
    void Focus(DropDownList &list) const {
        if (!list.hasFocus())
            QTest::mouseClick(list.lineEdit(), Qt::LeftButton);
        Key(Qt::Key_End);
    }

    void Open(DropDownList &list) const {
        if (!list.view()->isVisible())
            ClickArrow(list);
    }

    void ChooseWithMouse(DropDownList &list, int row) const {
        Open(list);
        // A freshly opened list ignores a release for a double-click interval, so that the
        // click which opened it chooses nothing.
        QTest::qWait(QApplication::doubleClickInterval() + 1);
        QAbstractItemView *view = list.view();
        const QPoint entry = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), entry);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry);
    }

    // One step: "<list> <action> [argument]" or a button name or a key name.
    void Do(const QString &step) const {
        const QString list = step.section(' ', 0, 0);
        const QString action = step.section(' ', 1, 1);
        const QString argument = step.section(' ', 2);
        if (step == "OK" || step == "Esc")
            return Click(step);
        if (step == "Enter")
            return Key(Qt::Key_Return);
        if (step == "Tab")
            return Key(Qt::Key_Tab);
        if (step == "Escape")
            return Key(Qt::Key_Escape);
        DropDownList &target = List(list);
        if (action == "mouse")
            return ChooseWithMouse(target, argument.toInt());
        if (action == "code")
            return target.SetListIndex(static_cast<colorcode::ListPosition>(argument.toInt()));
        if (action == "open")
            return Open(target);
        if (action == "wheel") {
            Focus(target);
            const QPoint at(target.width() / 2, target.height() / 2);
            const int delta = argument == "down" ? -120 : 120;
            QWheelEvent wheel(at, target.mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&target, &wheel);
            return;
        }
        if (action == "down" || action == "up") {
            if (!target.view()->isVisible())
                Focus(target);
            for (int i = 0; i < argument.toInt(); ++i)
                Key(action == "down" ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        if (action == "type" || action == "retype") {
            if (!target.view()->isVisible())
                Focus(target);
            if (action == "retype")
                Key(Qt::Key_A, Qt::ControlModifier);
            return Type(argument);
        }
        if (action == "backspace") {
            Focus(target);
            for (int i = 0; i < argument.toInt(); ++i)
                Key(Qt::Key_Backspace);
            return;
        }
        QFAIL(qPrintable("unknown step: " + step));
    }

  private:
    QWidget &form_;
};

} // namespace window
