// A window's controls found by the names its description gives them.
#pragma once

#include <QString>
#include <QWidget>

namespace window {

// Only the window's own children count: a list's text field and popup carry names of their own.
template <typename T = QWidget> T *Control(const QWidget &window, const QString &name) {
    return window.findChild<T *>(name, Qt::FindDirectChildrenOnly);
}

} // namespace window
