// A pasted number kept exactly as written: its significant digits and a power of ten. However
// many digits a text holds, none is lost to a double's rounding before the bands are chosen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace colorcode {

struct Decimal {
    std::string digits; // no leading or trailing zeros; none for zero
    long long exponent = 0;

    // How many digits stand before the decimal point; 0 or less below 1.
    long long IntegerDigits() const { return static_cast<long long>(digits.size()) + exponent; }
};

// whole.fraction × 10^power, from runs of ASCII digits (either may be empty).
Decimal MakeDecimal(std::string_view whole, std::string_view fraction, int power);

// Near enough for naming a value in a message; 0 where a double cannot hold it.
double Approximately(const Decimal &d);

// The value times 10^scale when that is a whole number below a million: 0,25 at scale 2 is 25.
std::optional<int> WholeAtScale(const Decimal &d, int scale);

} // namespace colorcode
