// The signs the result panel writes after the value and before the tolerance.
#pragma once

#include <QString>

namespace window {

inline const QString Ohm(QChar(0x03A9));
inline const QString PlusMinus(QChar(0x00B1));

} // namespace window
