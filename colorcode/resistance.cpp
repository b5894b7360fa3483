#include "resistance.h"

#include "color_bands.h"
#include "value_text.h"

#include <cmath>

namespace colorcode {

namespace {

bool IsDigitPosition(ListPosition position) {
    return position >= 0 && static_cast<std::size_t>(position) < DigitBands.size();
}

} // namespace

std::optional<double> ResistanceValue(ListPosition first, ListPosition second, ListPosition zeros) {
    if (!IsDigitPosition(first) || !IsDigitPosition(second) || !IsDigitPosition(zeros))
        return std::nullopt;
    const auto twoDigits = static_cast<std::int16_t>(first * 10 + second);
    const double multiplier = std::pow(10.0, static_cast<double>(zeros));
    return multiplier * static_cast<double>(twoDigits);
}

std::optional<std::string> ResultText(ListPosition first, ListPosition second, ListPosition zeros,
                                      std::string_view decimalSeparator) {
    const auto value = ResistanceValue(first, second, zeros);
    if (!value)
        return std::nullopt;
    return std::string(ResultPrefix) + ValueText(*value, decimalSeparator);
}

} // namespace colorcode
