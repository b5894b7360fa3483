#include "exact_decimal.h"

#include <algorithm>
#include <charconv>

namespace colorcode {

namespace {

constexpr long long MostWholeDigits = 6;

} // namespace

Decimal MakeDecimal(std::string_view whole, std::string_view fraction, int power) {
    Decimal d{std::string(whole) + std::string(fraction),
              power - static_cast<long long>(fraction.size())};
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

double Approximately(const Decimal &d) {
    if (d.digits.empty())
        return 0;
    const std::string text = d.digits + "e" + std::to_string(d.exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0;
    return value;
}

std::optional<int> WholeAtScale(const Decimal &d, int scale) {
    if (d.digits.empty())
        return 0;
    const long long shifted = d.exponent + scale;
    if (shifted < 0 || d.IntegerDigits() + scale > MostWholeDigits)
        return std::nullopt;
    int whole = 0;
    std::from_chars(d.digits.data(), d.digits.data() + d.digits.size(), whole);
    for (long long i = 0; i < shifted; ++i)
        whole *= 10;
    return whole;
}

} // namespace colorcode
