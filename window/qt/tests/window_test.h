// What the tests of the program's window share: the window, shown afresh for each test, and its
// controls and texts by name, and the steps a person takes in it.
#pragma once

#include "form1.h"
#include "user_driver.h"
#include "window_controls.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace window {

class WindowTest : public QObject {
protected:
    std::unique_ptr<Form1> form;

    // Shown and active, as a person finds the window when it opens.
    void ShowWindow(ReadingAids aids = ReadingAids::On) {
        form = std::make_unique<Form1>(aids);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QWidget> T *Control(const QString &name) const {
        return window::Control<T>(*form, name);
    }

    QString Text(const QString &label) const { return Control<QLabel>(label)->text(); }

    // Each step in turn, as UserDriver takes them.
    void Do(const QStringList &steps) const {
        const UserDriver user(*form);
        for (const QString &step : steps)
            user.Do(step);
    }
};

} // namespace window
