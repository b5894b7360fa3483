#include "pasted_value.h"

#include "band_lists.h"
#include "color_bands.h"
#include "reading_text.h"
#include "value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace colorcode {

namespace {

// No way of writing a resistance needs more; a longer text is not one.
constexpr std::size_t LongestText = 1024;
constexpr long long MostIntegerDigits = 11;         // 99 GΩ
constexpr long long MostFiveBandIntegerDigits = 12; // 999 GΩ
constexpr double MostFiveBandValue = 999e9;
constexpr std::string_view Blanks[] = {" ", "\t", "\u00A0", "\u2009", "\u202F"};
constexpr std::string_view OhmSigns[] = {"\u03A9", "\u2126"};
constexpr std::string_view Ohm = "\u03A9";

const std::string NotAResistance = "El texto pegado no es un valor de resistencia";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// The text without blanks, its ASCII letters in lower case and either ohm sign as "Ω".
std::string Normalized(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto startsHere = [&](std::string_view piece) {
            return text.substr(at, piece.size()) == piece;
        };
        if (const auto blank = std::find_if(std::begin(Blanks), std::end(Blanks), startsHere);
            blank != std::end(Blanks)) {
            at += blank->size();
        } else if (const auto ohm =
                       std::find_if(std::begin(OhmSigns), std::end(OhmSigns), startsHere);
                   ohm != std::end(OhmSigns)) {
            out += Ohm;
            at += ohm->size();
        } else {
            const char c = text[at++];
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return out;
}

bool RemoveSuffix(std::string_view &text, std::string_view suffix) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

std::optional<int> PrefixExponent(char letter) {
    switch (letter) {
    case 'r':
        return 0;
    case 'k':
        return 3;
    case 'm':
        return 6;
    case 'g':
        return 9;
    default:
        return std::nullopt;
    }
}

// A value as significant digits (no leading or trailing zeros; none for zero) times a power of
// ten: exact however many digits were pasted.
struct Decimal {
    std::string digits;
    long long exponent = 0;

    // How many digits stand before the decimal point; 0 or less below 1.
    long long IntegerDigits() const { return static_cast<long long>(digits.size()) + exponent; }
};

Decimal MakeDecimal(std::string_view whole, std::string_view fraction, int prefixExponent) {
    Decimal d{std::string(whole) + std::string(fraction),
              prefixExponent - static_cast<long long>(fraction.size())};
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

// "4700", "4,7k", "4.7k", "4k7", "47r", "4r7", "r47", each with an optional "Ω", "ohm" or "ohms".
std::optional<Decimal> ParseValue(std::string_view body) {
    if (!RemoveSuffix(body, "ohms") && !RemoveSuffix(body, "ohm"))
        RemoveSuffix(body, Ohm);
    const std::size_t mark = std::min(body.find_first_not_of("0123456789"), body.size());
    const std::string_view whole = body.substr(0, mark);
    std::string_view fraction;
    int prefixExponent = 0;
    if (mark < body.size()) {
        const std::string_view rest = body.substr(mark + 1);
        if (const auto letter = PrefixExponent(body[mark])) {
            // The letter stands where the decimal separator would.
            if (!AllDigits(rest))
                return std::nullopt;
            fraction = rest;
            prefixExponent = *letter;
        } else if (body[mark] == '.' || body[mark] == ',') {
            const std::size_t end = std::min(rest.find_first_not_of("0123456789"), rest.size());
            fraction = rest.substr(0, end);
            const std::string_view prefix = rest.substr(end);
            if (prefix.size() > 1)
                return std::nullopt;
            if (prefix.size() == 1) {
                const auto exponent = PrefixExponent(prefix[0]);
                if (!exponent)
                    return std::nullopt;
                prefixExponent = *exponent;
            }
        } else {
            return std::nullopt;
        }
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    return MakeDecimal(whole, fraction, prefixExponent);
}

// "5%", "5", and where fractions are allowed "0,5%" or "0.25": hundredths of a percent.
std::optional<int> ParsePercent(std::string_view text, bool fractions) {
    RemoveSuffix(text, "%");
    std::string_view whole = text, fraction;
    if (const std::size_t mark = text.find_first_of(".,"); fractions && mark != text.npos) {
        whole = text.substr(0, mark);
        fraction = text.substr(mark + 1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.remove_suffix(1);
    }
    if (whole.empty() || whole.size() > 3 || !AllDigits(whole) || fraction.size() > 2 ||
        !AllDigits(fraction))
        return std::nullopt;
    int percent = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), percent);
    int hundredths = 0;
    std::from_chars(fraction.data(), fraction.data() + fraction.size(), hundredths);
    return percent * 100 + (fraction.size() == 1 ? hundredths * 10 : hundredths);
}

// The tolerance list's position for that tolerance, or why it has none.
std::optional<ListPosition> ParseTolerance(std::string_view text, BandTable tolerances,
                                           std::string_view separator, std::string &refusal) {
    // A fraction is read only where the list offers one.
    const bool fractions =
        std::any_of(tolerances.begin(), tolerances.end(),
                    [](const ColorBand &b) { return b.tolerance->hundredths % 100 != 0; });
    const auto hundredths = ParsePercent(text, fractions);
    if (!hundredths) {
        refusal = NotAResistance;
        return std::nullopt;
    }
    for (std::size_t row = 0; row < tolerances.size(); ++row)
        if (tolerances[row].tolerance->hundredths == *hundredths)
            return static_cast<ListPosition>(row);
    refusal = "\u00B1 " + ValueText(*hundredths / 100.0, separator) +
              " % no es una tolerancia de la lista";
    return std::nullopt;
}

// Near enough for naming a value in a message.
double Approximately(const Decimal &d) {
    if (d.digits.empty())
        return 0;
    const std::string text = d.digits + "e" + std::to_string(d.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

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

// A pasted text split at "±" or "+/-", its tolerance's position in the given list, and its value.
struct PastedParts {
    std::optional<ListPosition> tolerance;
    Decimal value;
};

std::optional<PastedParts> ReadParts(std::string_view text, BandTable tolerances,
                                     std::string_view separator, std::string &refusal) {
    refusal = NotAResistance;
    if (text.size() > LongestText)
        return std::nullopt;
    const std::string normalized = Normalized(text);
    std::string_view value = normalized;
    PastedParts parts;
    for (std::string_view sign : {std::string_view("\u00B1"), std::string_view("+/-")}) {
        if (const std::size_t at = value.find(sign); at != value.npos) {
            parts.tolerance =
                ParseTolerance(value.substr(at + sign.size()), tolerances, separator, refusal);
            if (!parts.tolerance)
                return std::nullopt;
            value = value.substr(0, at);
            break;
        }
    }
    const auto decimal = ParseValue(value);
    if (!decimal)
        return std::nullopt;
    parts.value = *decimal;
    return parts;
}

PastedValue WithTolerance(PastedValue pasted, std::optional<ListPosition> tolerance) {
    if (pasted.reading)
        pasted.reading->tolerance = tolerance;
    return pasted;
}

} // namespace

PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator) {
    std::string refusal;
    const auto parts = ReadParts(text, ToleranceBands, decimalSeparator, refusal);
    if (!parts)
        return Refuse(refusal);
    return WithTolerance(BandsFor(parts->value, decimalSeparator), parts->tolerance);
}

PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator,
                            int bandCount) {
    std::string refusal;
    const auto parts = ReadParts(text, ExtendedToleranceBands, decimalSeparator, refusal);
    if (!parts)
        return Refuse(refusal);
    const bool fourTolerance =
        !parts->tolerance || static_cast<std::size_t>(*parts->tolerance) < ToleranceBands.size();
    if (bandCount < 5 && fourTolerance) {
        PastedValue four = BandsFor(parts->value, decimalSeparator);
        if (four.reading)
            return WithTolerance(four, parts->tolerance);
    }
    return WithTolerance(FiveBandsFor(parts->value, decimalSeparator), parts->tolerance);
}

} // namespace colorcode
