// Feeds arbitrary doubles and list positions to ValueText and ResultText: neither may crash, and
// every text must read back as the value rounded to 15 significant digits. The whole input is also
// pasted as text: it gives bands in range or a reason, and the bands' value pastes back as itself.
// Input: an 8-byte double, three 16-bit positions and a byte choosing the decimal separator.

#include "pasted_value.h"
#include "resistance.h"
#include "value_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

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
    const auto value = colorcode::ResistanceValue(r.first, r.second, r.zeros);
    const auto again = colorcode::ReadPastedValue(colorcode::ValueText(*value, "."), ",").reading;
    Require(again && colorcode::ResistanceValue(again->first, again->second, again->zeros) == value,
            "the bands' value pastes back as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t input[15] = {};
    std::memcpy(input, data, size < sizeof input ? size : sizeof input);
    double value;
    std::memcpy(&value, input, sizeof value);
    std::int16_t positions[3];
    std::memcpy(positions, input + 8, sizeof positions);
    const std::string_view separators[] = {".", ",", "", "\u066B"};
    const std::string_view separator = separators[input[14] % 4];

    CheckPastedValue(std::string_view(reinterpret_cast<const char *>(data), size));
    CheckValueText(value, separator);
    CheckResultText(positions[0], positions[1], positions[2], separator);
    // Small positions reach the window's range often enough to matter.
    CheckResultText(static_cast<colorcode::ListPosition>(positions[0] % 11),
                    static_cast<colorcode::ListPosition>(positions[1] % 11),
                    static_cast<colorcode::ListPosition>(positions[2] % 11), separator);
    return 0;
}
