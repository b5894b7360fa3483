#include "value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace colorcode {

namespace {

constexpr int SignificantDigits = 15;
constexpr int SmallestPlainExponent = -5;
constexpr int LargestPlainExponent = 14;

// The value rounded to 15 significant digits: its digits without trailing zeros, and the power of
// ten of the first digit.
struct Rounded {
    bool negative;
    std::string digits;
    int exponent;
};

Rounded RoundToSignificantDigits(double value) {
    // "-d.dddddddddddddde+ddd" at most; to_chars is locale-independent.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    Rounded rounded{text.front() == '-', {}, 0};
    const std::string_view unsignedText = rounded.negative ? text.substr(1) : text;
    const std::size_t e = unsignedText.find('e');
    for (char c : unsignedText.substr(0, e))
        if (c != '.')
            rounded.digits.push_back(c);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    rounded.exponent = std::atoi(std::string(unsignedText.substr(e + 1)).c_str());
    return rounded;
}

std::string PlainForm(const Rounded &r, std::string_view separator) {
    std::string text;
    const int digitCount = static_cast<int>(r.digits.size());
    if (r.exponent < 0) {
        text = "0";
        text += separator;
        text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        text += r.digits;
        return text;
    }
    const int wholeDigits = r.exponent + 1;
    if (digitCount <= wholeDigits) {
        text = r.digits;
        text.append(static_cast<std::size_t>(wholeDigits - digitCount), '0');
        return text;
    }
    text = r.digits.substr(0, static_cast<std::size_t>(wholeDigits));
    text += separator;
    text += r.digits.substr(static_cast<std::size_t>(wholeDigits));
    return text;
}

std::string ExponentForm(const Rounded &r, std::string_view separator) {
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1) {
        text += separator;
        text += r.digits.substr(1);
    }
    text += r.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(r.exponent);
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string ValueText(double value, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";

    // Without a separator 0.3 would read as 03: fall back to the full stop.
    const std::string_view separator = decimalSeparator.empty() ? "." : decimalSeparator;
    const Rounded rounded = RoundToSignificantDigits(value);
    const bool plain =
        rounded.exponent >= SmallestPlainExponent && rounded.exponent <= LargestPlainExponent;
    const std::string magnitude =
        plain ? PlainForm(rounded, separator) : ExponentForm(rounded, separator);
    return rounded.negative ? "-" + magnitude : magnitude;
}

} // namespace colorcode
