// Feeds arbitrary doubles and list positions to ValueText and ResultText, for four, five and six
// bands: none may crash, and every text must read back as the value rounded to 15 significant
// digits. The whole input is also pasted as text, as if four, five or six bands were shown: it
// gives bands in range or a reason, and the bands' value pastes back as itself. And the reading
// the positions make, written as Copiar writes it, pastes back as the same value, tolerance and
// coefficient whatever band count is shown.
// Input: an 8-byte double, three 16-bit positions, a byte choosing the decimal separator, a 16-bit
// multiplier position, a byte choosing the band count, and bytes choosing the tolerance and the
// coefficient.

#include "band_reading.h"
#include "color_bands.h"
#include "pasted_value.h"
#include "resistance.h"
#include "value_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

void Require(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        __builtin_trap();
    }
}

// The number a text spells, or none where it lies beyond the range of a double.
std::optional<double> ReadBack(std::string_view shown, std::string_view separator) {
    std::string text(shown);
    if (const std::size_t at = shown.find(separator); !separator.empty() && at != shown.npos)
        text = std::string(shown.substr(0, at)) + "." +
               std::string(shown.substr(at + separator.size()));
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    Require(result.ptr == text.data() + text.size(), "the text is a number");
    if (result.ec == std::errc::result_out_of_range)
        return std::nullopt;
    Require(result.ec == std::errc(), "the text is a number");
    return value;
}

// The C library's own rounding to 15 significant digits, as the reference.
std::optional<double> RoundedTo15Digits(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return ReadBack(buffer, ".");
}

void CheckValueText(double value, std::string_view separator) {
    const std::string text = colorcode::ValueText(value, separator);
    Require(!text.empty() && text.find(' ') == std::string::npos, "a text without blanks");
    if (std::isnan(value))
        return Require(text == "NaN", "NaN");
    if (std::isinf(value))
        return Require(text == (value < 0 ? "-Infinity" : "Infinity"), "infinity");
    Require(ReadBack(text, separator) == RoundedTo15Digits(value), "reads back rounded");
}

void CheckResultText(colorcode::ListPosition first, colorcode::ListPosition second,
                     colorcode::ListPosition zeros, std::string_view separator) {
    const auto value = colorcode::ResistanceValue(first, second, zeros);
    const auto result = colorcode::ResultText(first, second, zeros, separator);
    Require(value.has_value() == result.has_value(), "a result exactly when a value");
    if (!value)
        return;
    const std::string digits = colorcode::ValueText(*value, separator);
    Require(*result == std::string(colorcode::ResultPrefix) + digits, "prefix and value");
    // What the window can show is whole, plain and exact.
    Require(digits.find_first_not_of("0123456789") == std::string::npos, "only digits");
    Require(ReadBack(digits, separator) == *value, "reads back exactly");
}

// The lists' positions: three digits for five and six bands, the multiplier's own.
void CheckBandResultText(int bandCount, std::span<const colorcode::ListPosition> digits,
                         colorcode::ListPosition multiplier, std::string_view separator) {
    const colorcode::BandLists lists = *colorcode::BandListsFor(bandCount);
    digits = digits.first(static_cast<std::size_t>(lists.significantDigits));
    const auto value = colorcode::ResistanceValue(lists, digits, multiplier);
    const auto result = colorcode::ResultText(lists, digits, multiplier, separator);
    Require(value.has_value() == result.has_value(), "a band result exactly when a value");
    if (!value)
        return;
    const std::string shown = colorcode::ValueText(*value, separator);
    Require(*result == std::string(colorcode::ResultPrefix) + shown, "prefix and band value");
    Require(*value >= 0 && *value <= 999e9, "a band value from 0 to 999 G");
    // Hundredths at most, written in full: the text is the exact decimal the bands mean.
    Require(ReadBack(shown, separator) == *value, "band value reads back exactly");
}

// The value five bands or four show for a reading.
std::optional<double> ReadingValue(const colorcode::BandReading &r) {
    if (!r.third)
        return colorcode::ResistanceValue(r.first, r.second, r.zeros);
    const colorcode::ListPosition digits[] = {r.first, r.second, *r.third};
    return colorcode::ResistanceValue(*colorcode::BandListsFor(5), digits, r.zeros);
}

// The lists that show a reading: six with a coefficient, five with three digits, else four.
colorcode::BandLists ListsShowing(const colorcode::BandReading &r) {
    return *colorcode::BandListsFor(r.coefficient ? 6 : r.third ? 5 : 4);
}

// What the panel shows for a reading: the value, the tolerance and the coefficient's rows.
struct Shown {
    std::optional<double> ohms;
    std::optional<int> hundredths, ppmPerKelvin;

    bool operator==(const Shown &) const = default;
};

Shown ShownBy(const colorcode::BandReading &r) {
    const colorcode::BandLists lists = ListsShowing(r);
    Shown shown{ReadingValue(r), std::nullopt, std::nullopt};
    if (const auto row = colorcode::RowAt(lists.tolerance, r.tolerance.value_or(-1)))
        shown.hundredths = row->tolerance->hundredths;
    if (const auto row = colorcode::RowAt(lists.coefficient, r.coefficient.value_or(-1)))
        shown.ppmPerKelvin = row->coefficient->ppmPerKelvin;
    return shown;
}

// A position of a list from any number.
colorcode::ListPosition PositionIn(std::size_t listSize, int any) {
    return static_cast<colorcode::ListPosition>(
        (any % static_cast<int>(listSize) + static_cast<int>(listSize)) %
        static_cast<int>(listSize));
}

// The reading these positions make with bandCount bands, as Copiar writes it: the panel's value,
// " Ω", the tolerance and, with six bands, the coefficient. Pasted back with four, five or six
// bands shown, it shows the same value, tolerance and coefficient.
void CheckCopiedReadsBack(int bandCount, std::span<const colorcode::ListPosition> positions,
                          int multiplier, int tolerance, int coefficient,
                          std::string_view separator) {
    const colorcode::BandLists lists = *colorcode::BandListsFor(bandCount);
    colorcode::BandReading copied{PositionIn(10, positions[0]),
                                  PositionIn(10, positions[1]),
                                  PositionIn(lists.multiplier.size(), multiplier),
                                  PositionIn(lists.tolerance.size(), tolerance),
                                  std::nullopt,
                                  std::nullopt};
    std::vector<colorcode::ListPosition> digits{copied.first, copied.second};
    if (lists.significantDigits == 3) {
        copied.third = PositionIn(10, positions[2]);
        digits.push_back(*copied.third);
    }
    std::string text = colorcode::ResultText(lists, digits, copied.zeros, separator)
                           ->substr(colorcode::ResultPrefix.size()) +
                       " \u03A9 " +
                       *colorcode::ToleranceTextFor(lists, *copied.tolerance, separator);
    if (!lists.coefficient.empty()) {
        copied.coefficient = PositionIn(lists.coefficient.size(), coefficient);
        // Appended piece by piece: GCC 12 at -O3 mistakes " " + a string for an overlapping copy.
        text += ' ';
        text += *colorcode::CoefficientTextFor(*copied.coefficient);
    }
    for (int shownBands = 4; shownBands <= 6; ++shownBands) {
        const auto pasted = colorcode::ReadPastedValue(text, separator, shownBands).reading;
        Require(pasted && ShownBy(*pasted) == ShownBy(copied), "what Copiar writes reads back");
    }
}

void CheckPastedForBands(std::string_view text, int bandCount) {
    const colorcode::PastedValue pasted = colorcode::ReadPastedValue(text, ",", bandCount);
    Require(pasted.reading.has_value() == pasted.refusal.empty(), "a band reading or a reason");
    if (!pasted.reading)
        return;
    const colorcode::BandReading &r = *pasted.reading;
    Require(r.third || bandCount == 4, "five or six bands read three digits");
    Require(r.third || !r.coefficient, "a coefficient comes with three digits");
    const colorcode::BandLists lists = ListsShowing(r);
    Require(!r.tolerance || static_cast<std::size_t>(*r.tolerance) < lists.tolerance.size(),
            "a tolerance in its list");
    Require(!r.coefficient || static_cast<std::size_t>(*r.coefficient) < lists.coefficient.size(),
            "a coefficient in its list");
    const auto value = ReadingValue(r);
    Require(value.has_value(), "positions in their lists");
    const auto again =
        colorcode::ReadPastedValue(colorcode::ValueText(*value, "."), ",", bandCount).reading;
    Require(again && ReadingValue(*again) == value, "the bands' value pastes back as itself");
}

void CheckPastedValue(std::string_view text) {
    const colorcode::PastedValue pasted = colorcode::ReadPastedValue(text, ",");
    Require(pasted.reading.has_value() == pasted.refusal.empty(), "a reading or a reason");
    if (!pasted.reading)
        return;
    const colorcode::BandReading &r = *pasted.reading;
    Require(r.first >= 0 && r.first <= 9 && r.second >= 0 && r.second <= 9 && r.zeros >= 0 &&
                r.zeros <= 9,
            "digit positions in range");
    Require(!r.tolerance || (*r.tolerance >= 0 && *r.tolerance <= 4), "a tolerance in range");
    Require(!r.third && !r.coefficient, "four bands alone");
    const auto value = colorcode::ResistanceValue(r.first, r.second, r.zeros);
    const auto again = colorcode::ReadPastedValue(colorcode::ValueText(*value, "."), ",").reading;
    Require(again && colorcode::ResistanceValue(again->first, again->second, again->zeros) == value,
            "the bands' value pastes back as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t input[20] = {};
    std::memcpy(input, data, size < sizeof input ? size : sizeof input);
    double value;
    std::memcpy(&value, input, sizeof value);
    std::int16_t positions[3];
    std::memcpy(positions, input + 8, sizeof positions);
    const std::string_view separators[] = {".", ",", "", "\u066B"};
    const std::string_view separator = separators[input[14] % 4];
    std::int16_t multiplier;
    std::memcpy(&multiplier, input + 15, sizeof multiplier);
    const int bandCount = 4 + input[17] % 3;
    const int tolerance = input[18];
    const int coefficient = input[19];

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckPastedValue(text);
    CheckPastedForBands(text, bandCount);
    CheckValueText(value, separator);
    CheckResultText(positions[0], positions[1], positions[2], separator);
    // Small positions reach the window's range often enough to matter.
    CheckResultText(static_cast<colorcode::ListPosition>(positions[0] % 11),
                    static_cast<colorcode::ListPosition>(positions[1] % 11),
                    static_cast<colorcode::ListPosition>(positions[2] % 11), separator);
    CheckBandResultText(bandCount, positions, multiplier, separator);
    const colorcode::ListPosition small[] = {
        static_cast<colorcode::ListPosition>(positions[0] % 11),
        static_cast<colorcode::ListPosition>(positions[1] % 11),
        static_cast<colorcode::ListPosition>(positions[2] % 11)};
    CheckBandResultText(bandCount, small, static_cast<colorcode::ListPosition>(multiplier % 13),
                        separator);
    // Pegar valor reads the two separators people write.
    CheckCopiedReadsBack(bandCount, positions, multiplier, tolerance, coefficient,
                         input[14] % 2 ? "," : ".");
    return 0;
}
