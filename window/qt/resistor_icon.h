// The window's icon: a small resistor in sixteen colours, with crisp larger renditions.
// The picture only; the window sets it.
#pragma once

#include <QIcon>

namespace window {

QIcon ResistorIcon();

} // namespace window
