// Bridges the colour code's texts to Qt: its UTF-8 strings, and the decimal separator it is handed.
// Nothing else; what each text means is the colour code's business.
#pragma once

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

namespace window {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The user's own, so that a value reads as the rest of their desktop writes numbers.
inline std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

} // namespace window
