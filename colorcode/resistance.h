// Turns the positions of the first-digit, second-digit and multiplier lists into ohms and text.
// Pure and stateless; a position with no entry selected (-1) or outside the table gives no value.
#pragma once

#include "types.h"

#include <optional>
#include <string>
#include <string_view>

namespace colorcode {

inline constexpr std::string_view ResultPrefix = "R =  ";

// (first × 10 + second) × 10^zeros, unrounded; none unless every position is 0 to 9.
std::optional<double> ResistanceValue(ListPosition first, ListPosition second, ListPosition zeros);

// "R =  " and the ValueText of the ResistanceValue; none when there is no value.
std::optional<std::string> ResultText(ListPosition first, ListPosition second, ListPosition zeros,
                                      std::string_view decimalSeparator);

} // namespace colorcode
