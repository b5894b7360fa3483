#include "band_reading.h"

#include "resistance.h"
#include "value_text.h"

#include <cmath>

namespace colorcode {

namespace {

// The tolerance as a person writes it: the percent with the separator the value uses.
std::string ToleranceText(const Tolerance &tolerance, std::string_view separator) {
    return "\u00B1 " + ValueText(tolerance.hundredths / 100.0, separator) + " %";
}

} // namespace

std::optional<double> ResistanceValue(const BandLists &lists, std::span<const ListPosition> digits,
                                      ListPosition multiplier) {
    if (digits.size() != static_cast<std::size_t>(lists.significantDigits))
        return std::nullopt;
    const auto power = MultiplierPower(lists.multiplier, multiplier);
    if (!power)
        return std::nullopt;
    int significand = 0;
    for (ListPosition digit : digits) {
        if (!RowAt(DigitBands, digit))
            return std::nullopt;
        significand = significand * 10 + digit;
    }
    // Dividing by 10 or 100 gives the double nearest 0,47; multiplying by 0,01 need not.
    if (*power < 0)
        return significand / std::pow(10.0, -*power);
    return significand * std::pow(10.0, *power);
}

std::optional<std::string> ResultText(const BandLists &lists, std::span<const ListPosition> digits,
                                      ListPosition multiplier, std::string_view decimalSeparator) {
    const auto value = ResistanceValue(lists, digits, multiplier);
    if (!value)
        return std::nullopt;
    return std::string(ResultPrefix) + ValueText(*value, decimalSeparator);
}

std::optional<std::string> ToleranceTextFor(const BandLists &lists, ListPosition position,
                                            std::string_view decimalSeparator) {
    const auto row = RowAt(lists.tolerance, position);
    if (!row)
        return std::nullopt;
    return ToleranceText(*row->tolerance, decimalSeparator);
}

std::optional<Tolerance> ToleranceShownAs(std::string_view text,
                                          std::string_view decimalSeparator) {
    for (const ColorBand &band : ExtendedToleranceBands)
        if (ToleranceText(*band.tolerance, decimalSeparator) == text)
            return band.tolerance;
    return std::nullopt;
}

std::optional<std::string_view> CoefficientTextFor(ListPosition position) {
    if (const auto row = RowAt(TemperatureCoefficientBands, position))
        return row->coefficient->text;
    return std::nullopt;
}

} // namespace colorcode
