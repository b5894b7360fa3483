#include "pasted_value.h"

#include "band_lists.h"
#include "color_bands.h"
#include "exact_decimal.h"
#include "pasted_line.h"
#include "quoted_piece.h"
#include "reading_text.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>

namespace colorcode {

namespace {

constexpr long long MostIntegerDigits = 11;         // 99 GΩ
constexpr long long MostFiveBandIntegerDigits = 12; // 999 GΩ
constexpr double MostFiveBandValue = 999e9;

// Whether the digits after `kept` make the value round up: more than half, ties going down.
bool RoundsUp(const std::string &digits, std::size_t kept) {
    if (digits.size() <= kept)
        return false;
    const char next = digits[kept];
    return next > '5' || (next == '5' && digits.size() > kept + 1);
}

PastedValue Refuse(std::string why) {
    return {std::nullopt, std::move(why)};
}

PastedValue Refuse(const Decimal &pasted, const std::string &problem, double nearest,
                   std::string_view separator) {
    return Refuse(SiValueText(Approximately(pasted), separator) + " " + problem +
                  "; el m\u00E1s cercano: " + SiValueText(nearest, separator));
}

std::string TooLarge(double most) {
    const std::string mostText = SiValueText(most, ".");
    return "M\u00E1s de " + mostText + " no cabe en las bandas; el m\u00E1s cercano: " + mostText;
}

// Four bands: two digits times 10^zeros, or below 10 Ω whole ohms.
PastedValue BandsFor(const Decimal &d, std::string_view separator) {
    if (d.digits.empty())
        return {BandReading{0, 0, 0, std::nullopt, std::nullopt}, {}};
    const long long integerDigits = d.IntegerDigits();
    if (integerDigits > MostIntegerDigits)
        return Refuse(TooLarge(99e9));

    // Below 10 Ω the first band is black and the second shows whole ohms.
    if (integerDigits <= 1) {
        if (integerDigits == 1 && d.digits.size() == 1)
            return {BandReading{0, static_cast<ListPosition>(d.digits[0] - '0'), 0, std::nullopt,
                                std::nullopt},
                    {}};
        const int whole = integerDigits == 1 ? d.digits[0] - '0' : 0;
        const std::string fraction =
            std::string(static_cast<std::size_t>(std::max(0LL, -integerDigits)), '0') +
            d.digits.substr(static_cast<std::size_t>(std::max(0LL, integerDigits)));
        const int nearest = whole + (RoundsUp(fraction, 0) ? 1 : 0);
        return Refuse(d, "necesita una fracci\u00F3n de ohmio", nearest, separator);
    }

    // From 10 Ω, two significant digits and a number of zeros.
    if (d.digits.size() > 2) {
        int twoDigits = std::stoi(d.digits.substr(0, 2)) + (RoundsUp(d.digits, 2) ? 1 : 0);
        long long zeros = integerDigits - 2;
        if (twoDigits == 100) {
            twoDigits = 10;
            ++zeros;
        }
        const double nearest =
            zeros > MostIntegerDigits - 2 ? 99e9 : twoDigits * std::pow(10.0, double(zeros));
        return Refuse(d, "necesita tres cifras", nearest, separator);
    }
    const int twoDigits = std::stoi(d.digits) * (d.digits.size() == 1 ? 10 : 1);
    return {BandReading{static_cast<ListPosition>(twoDigits / 10),
                        static_cast<ListPosition>(twoDigits % 10),
                        static_cast<ListPosition>(integerDigits - 2), std::nullopt, std::nullopt},
            {}};
}

// Divided for a negative power, so that 47 × 10^-2 is the double nearest 0,47.
double FiveBandValue(long long units, long long power) {
    return power < 0 ? double(units) / std::pow(10.0, double(-power))
                     : double(units) * std::pow(10.0, double(power));
}

// Five bands: three digits times 10^power, the power from -2 (silver) to 9.
PastedValue FiveBandsFor(const Decimal &d, std::string_view separator) {
    if (d.digits.empty())
        return {BandReading{0, 0, 0, std::nullopt, 0}, {}};
    const long long integerDigits = d.IntegerDigits();
    if (integerDigits > MostFiveBandIntegerDigits)
        return Refuse(TooLarge(MostFiveBandValue));
    // The first digit is the value's own where it can be; below 1 Ω it is black.
    const long long power = std::max(integerDigits - 3, -2LL);
    const long long kept = integerDigits - power; // digits from the first band's place down
    if (d.exponent < power) {
        const std::string padded =
            std::string(static_cast<std::size_t>(std::max(0LL, -kept)), '0') + d.digits;
        const auto keptDigits = static_cast<std::size_t>(std::max(0LL, kept));
        const long long units = (keptDigits ? std::stoll(padded.substr(0, keptDigits)) : 0) +
                                (RoundsUp(padded, keptDigits) ? 1 : 0);
        const double nearest = std::min(FiveBandValue(units, power), MostFiveBandValue);
        return Refuse(d,
                      integerDigits >= 1 ? "necesita cuatro cifras"
                                         : "necesita una fracci\u00F3n de cent\u00E9sima de ohmio",
                      nearest, separator);
    }
    const std::string threeDigits = std::string(static_cast<std::size_t>(3 - kept), '0') +
                                    d.digits +
                                    std::string(static_cast<std::size_t>(d.exponent - power), '0');
    return {BandReading{static_cast<ListPosition>(threeDigits[0] - '0'),
                        static_cast<ListPosition>(threeDigits[1] - '0'),
                        *MultiplierPositionFor(static_cast<int>(power)), std::nullopt,
                        static_cast<ListPosition>(threeDigits[2] - '0')},
            {}};
}

// The row of a table that matches, as a list position.
template <typename Matches>
std::optional<ListPosition> PositionWhere(BandTable table, Matches matches) {
    const auto row = std::find_if(table.begin(), table.end(), matches);
    if (row == table.end())
        return std::nullopt;
    return static_cast<ListPosition>(row - table.begin());
}

// The tolerance list's position for a pasted tolerance, or why the list has none.
std::optional<ListPosition> TolerancePosition(const WrittenNumber &percent, BandTable tolerances,
                                              std::string_view separator, std::string &refusal) {
    const auto hundredths = WholeAtScale(percent.number, 2);
    if (hundredths)
        if (const auto position = PositionWhere(tolerances, [&](const ColorBand &band) {
                return band.tolerance->hundredths == *hundredths;
            }))
            return position;
    refusal = (hundredths ? "\u00B1 " + ValueText(*hundredths / 100.0, separator) + " %"
                          : Quoted(percent.written)) +
              " no es una tolerancia de la lista";
    return std::nullopt;
}

// The six-band coefficient list's position for a pasted coefficient, or why the list has none.
std::optional<ListPosition> CoefficientPosition(const WrittenNumber &ppm, std::string &refusal) {
    const auto perKelvin = WholeAtScale(ppm.number, 0);
    if (perKelvin)
        if (const auto position =
                PositionWhere(TemperatureCoefficientBands, [&](const ColorBand &band) {
                    return band.coefficient->ppmPerKelvin == *perKelvin;
                }))
            return position;
    refusal = (perKelvin ? std::to_string(*perKelvin) + " ppm/K" : Quoted(ppm.written)) +
              " no es un coeficiente de temperatura de la lista";
    return std::nullopt;
}

PastedValue With(PastedValue pasted, std::optional<ListPosition> tolerance,
                 std::optional<ListPosition> coefficient) {
    if (pasted.reading) {
        pasted.reading->tolerance = tolerance;
        pasted.reading->coefficient = coefficient;
    }
    return pasted;
}

} // namespace

PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator) {
    const LineReading read = ReadPastedLine(text);
    if (!read.line)
        return Refuse(read.refusal);
    std::string refusal;
    std::optional<ListPosition> tolerance;
    if (read.line->percent && !(tolerance = TolerancePosition(*read.line->percent, ToleranceBands,
                                                              decimalSeparator, refusal)))
        return Refuse(refusal);
    if (read.line->ppmPerKelvin)
        return Refuse(Quoted(read.line->ppmPerKelvin->written) +
                      ": cuatro bandas no muestran el coeficiente de temperatura");
    return With(BandsFor(read.line->ohms, decimalSeparator), tolerance, std::nullopt);
}

PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator,
                            int bandCount) {
    const LineReading read = ReadPastedLine(text);
    if (!read.line)
        return Refuse(read.refusal);
    const PastedLine &line = *read.line;
    std::string refusal;
    std::optional<ListPosition> tolerance, coefficient;
    if (line.percent && !(tolerance = TolerancePosition(*line.percent, ExtendedToleranceBands,
                                                        decimalSeparator, refusal)))
        return Refuse(refusal);
    if (line.ppmPerKelvin && !(coefficient = CoefficientPosition(*line.ppmPerKelvin, refusal)))
        return Refuse(refusal);
    const bool fourTolerance =
        !tolerance || static_cast<std::size_t>(*tolerance) < ToleranceBands.size();
    if (bandCount < 5 && fourTolerance && !coefficient) {
        PastedValue four = BandsFor(line.ohms, decimalSeparator);
        if (four.reading)
            return With(four, tolerance, std::nullopt);
    }
    return With(FiveBandsFor(line.ohms, decimalSeparator), tolerance, coefficient);
}

} // namespace colorcode
