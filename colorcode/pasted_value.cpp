#include "pasted_value.h"

#include "color_bands.h"
#include "reading_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace colorcode {

namespace {

// No way of writing a resistance needs more; a longer text is not one.
constexpr std::size_t LongestText = 1024;
constexpr long long MostIntegerDigits = 11; // 99 GΩ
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

// "5%" or "5": the tolerance list's position for that percentage, if it offers it.
std::optional<ListPosition> ParseTolerance(std::string_view text, std::string &refusal) {
    RemoveSuffix(text, "%");
    if (text.empty() || text.size() > 3 || !AllDigits(text)) {
        refusal = NotAResistance;
        return std::nullopt;
    }
    int percent = 0;
    std::from_chars(text.data(), text.data() + text.size(), percent);
    for (std::size_t row = 0; row < ToleranceBands.size(); ++row)
        if (ToleranceBands[row].tolerance->percent == percent)
            return static_cast<ListPosition>(row);
    refusal = "\u00B1 " + std::to_string(percent) + " % no es una tolerancia de la lista";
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

PastedValue BandsFor(const Decimal &d, std::string_view separator) {
    const std::string tooLarge = "M\u00E1s de 99 G" + std::string(Ohm) +
                                 " no cabe en las bandas; el m\u00E1s cercano: 99 G" +
                                 std::string(Ohm);
    if (d.digits.empty())
        return {BandReading{0, 0, 0, std::nullopt}, {}};
    const long long integerDigits = d.IntegerDigits();
    if (integerDigits > MostIntegerDigits)
        return Refuse(tooLarge);

    // Below 10 Ω the first band is black and the second shows whole ohms.
    if (integerDigits <= 1) {
        if (integerDigits == 1 && d.digits.size() == 1)
            return {BandReading{0, static_cast<ListPosition>(d.digits[0] - '0'), 0, std::nullopt},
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
                        static_cast<ListPosition>(integerDigits - 2), std::nullopt},
            {}};
}

} // namespace

PastedValue ReadPastedValue(std::string_view text, std::string_view decimalSeparator) {
    if (text.size() > LongestText)
        return Refuse(NotAResistance);
    const std::string normalized = Normalized(text);
    std::string_view value = normalized;
    std::optional<ListPosition> tolerance;
    for (std::string_view sign : {std::string_view("\u00B1"), std::string_view("+/-")}) {
        if (const std::size_t at = value.find(sign); at != value.npos) {
            std::string refusal;
            tolerance = ParseTolerance(value.substr(at + sign.size()), refusal);
            if (!tolerance)
                return Refuse(refusal);
            value = value.substr(0, at);
            break;
        }
    }
    const auto decimal = ParseValue(value);
    if (!decimal)
        return Refuse(NotAResistance);
    PastedValue pasted = BandsFor(*decimal, decimalSeparator);
    if (pasted.reading)
        pasted.reading->tolerance = tolerance;
    return pasted;
}

} // namespace colorcode
