#include "reading_text.h"

#include "value_text.h"

#include <cmath>

namespace colorcode {

namespace {

constexpr std::string_view Ohm = "\u03A9";

struct Prefix {
    double scale;
    std::string_view symbol;
};

constexpr Prefix Prefixes[] = {{1e9, "G"}, {1e6, "M"}, {1e3, "k"}};

std::string OhmsText(double ohms, std::string_view separator) {
    return ValueText(ohms, separator) + " " + std::string(Ohm);
}

std::string RangeText(double ohms, double allowance, std::string_view separator) {
    return "de " + OhmsText(ohms - allowance, separator) + " a " +
           OhmsText(ohms + allowance, separator);
}

} // namespace

std::string SiValueText(double ohms, std::string_view decimalSeparator) {
    for (const Prefix &prefix : Prefixes)
        if (std::abs(ohms) >= prefix.scale)
            return ValueText(ohms / prefix.scale, decimalSeparator) + " " +
                   std::string(prefix.symbol) + std::string(Ohm);
    return OhmsText(ohms, decimalSeparator);
}

std::string ToleranceRangeText(double ohms, int percent, std::string_view decimalSeparator) {
    // The allowance itself is exact for whole ohms and whole percents: 4700 × 5 / 100 = 235.
    return RangeText(ohms, ohms * percent / 100, decimalSeparator);
}

std::string ToleranceRangeText(double ohms, const Tolerance &tolerance,
                               std::string_view decimalSeparator) {
    // One division of a product that is exact for whole ohms: 4750 × 50 / 10000 = 23,75, where
    // 0,005 would first be rounded to the nearest double.
    return RangeText(ohms, ohms * tolerance.hundredths / 10000, decimalSeparator);
}

} // namespace colorcode
