#include "standard_series.h"

#include "reading_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace colorcode {

namespace {

// Each series' values from 10 up to (not including) 100, or from 100 to 1000 for the series of
// three digits, as IEC 60063 lists them; every decade repeats them. E192 has 920 where the
// geometric rule would give 919.
constexpr std::array<int, 6> E6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> E48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                  178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                  316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                  562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct Series {
    std::string_view name;
    std::span<const int> values;
    int digits; // of each value: 2 or 3
};

// Sparsest first; the last is the densest, of which the nearest value is named.
constexpr Series TwoDigitSeries[] = {{"E6", E6, 2}, {"E12", E12, 2}, {"E24", E24, 2}};
constexpr Series ThreeDigitSeries[] = {{"E6", E6, 2},   {"E12", E12, 2}, {"E24", E24, 2},
                                       {"E48", E48, 3}, {"E96", E96, 3}, {"E192", E192, 3}};

// A positive value as significant digits (10 to 99, or 100 to 999) times a power of ten.
struct Scaled {
    double significand;
    double decade;
};

Scaled ScaledTo(double ohms, int digits) {
    const double decade = std::pow(10.0, std::floor(std::log10(ohms)) - (digits - 1));
    return {ohms / decade, decade};
}

// Whether the value is one of the series' values in some decade.
bool Holds(const Series &series, double ohms) {
    const Scaled scaled = ScaledTo(ohms, series.digits);
    const long whole = std::lround(scaled.significand);
    return std::abs(scaled.significand - double(whole)) < 1e-9 &&
           std::find(series.values.begin(), series.values.end(), whole) != series.values.end();
}

// "E12 y E24", "E12, E24 y E192".
std::string Listed(const std::vector<std::string_view> &names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " y " : ", ";
        text += names[i];
    }
    return text;
}

std::string SeriesText(double ohms, std::string_view separator, std::span<const Series> series) {
    if (!(ohms > 0) || !std::isfinite(ohms))
        return "no normalizado";
    std::vector<std::string_view> holding;
    for (const Series &s : series)
        if (Holds(s, ohms))
            holding.push_back(s.name);
    if (!holding.empty()) {
        const std::string others = Listed({holding.begin() + 1, holding.end()});
        return "serie " + std::string(holding.front()) +
               (others.empty() ? "" : " (tambi\u00E9n " + others + ")");
    }
    // The nearest value of the densest series, the next decade's first included; of two as near,
    // the larger.
    const Series &densest = series.back();
    const Scaled scaled = ScaledTo(ohms, densest.digits);
    double nearest = std::pow(10.0, densest.digits) * scaled.decade;
    for (int value : densest.values)
        if (std::abs(scaled.significand - value) <=
            std::abs(scaled.significand - nearest / scaled.decade))
            nearest = value * scaled.decade;
    return "no normalizado; " + std::string(densest.name) +
           " m\u00E1s cercano: " + SiValueText(nearest, separator);
}

} // namespace

std::string StandardSeriesText(double ohms, std::string_view decimalSeparator) {
    return SeriesText(ohms, decimalSeparator, TwoDigitSeries);
}

std::string StandardSeriesText(double ohms, std::string_view decimalSeparator,
                               int significantDigits) {
    return SeriesText(ohms, decimalSeparator,
                      significantDigits == 3 ? std::span<const Series>(ThreeDigitSeries)
                                             : std::span<const Series>(TwoDigitSeries));
}

} // namespace colorcode
