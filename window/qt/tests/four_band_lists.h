// The lists of the window at four bands, in the order the bands stand, each with the band it
// paints, and their positions as a test expects them.
#pragma once

#include <QList>
#include <QStringList>

namespace window {

inline const QStringList Lists{"CB1", "CB2", "CB3", "CB4"};
inline const QStringList Bands{"Label3", "Label4", "Label5", "Label6"};
using Positions = QList<int>;

} // namespace window
