#include "standard_series.h"

#include "reading_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace colorcode {

namespace {

// Each series' values from 10 up to (not including) 100; every decade repeats them.
constexpr std::array<int, 6> E6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

template <std::size_t N> bool Holds(const std::array<int, N> &series, int twoDigits) {
    return std::find(series.begin(), series.end(), twoDigits) != series.end();
}

} // namespace

std::string StandardSeriesText(double ohms, std::string_view decimalSeparator) {
    if (!(ohms > 0) || !std::isfinite(ohms))
        return "no normalizado";
    // The value as two significant digits, 10 to 99, times a power of ten.
    const double decade = std::pow(10.0, std::floor(std::log10(ohms)) - 1);
    const double scaled = ohms / decade;
    const int twoDigits = static_cast<int>(std::lround(scaled));
    if (std::abs(scaled - twoDigits) < 1e-9 && twoDigits >= 10 && twoDigits < 100) {
        if (Holds(E6, twoDigits))
            return "serie E6 (tambi\u00E9n E12 y E24)";
        if (Holds(E12, twoDigits))
            return "serie E12 (tambi\u00E9n E24)";
        if (Holds(E24, twoDigits))
            return "serie E24";
    }
    // The nearest E24 value, the next decade's first (100) included.
    double nearest = 100 * decade;
    for (int value : E24)
        if (std::abs(scaled - value) <= std::abs(scaled - nearest / decade))
            nearest = value * decade;
    return "no normalizado; E24 m\u00E1s cercano: " + SiValueText(nearest, decimalSeparator);
}

} // namespace colorcode
