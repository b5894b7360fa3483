// The value and the result panel's texts from the lists of a four-, five- or six-band resistor.
// Pure and stateless; with four bands each text is the one the described reading gives.
#pragma once

#include "band_lists.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace colorcode {

// (100a + 10b + c) × 10^power for three digits, (10a + b) × 10^power for two: the digit lists'
// positions, most significant first, and the multiplier list's. None unless every position is in
// its list and there are as many digits as the lists have.
std::optional<double> ResistanceValue(const BandLists &lists, std::span<const ListPosition> digits,
                                      ListPosition multiplier);

// "R =  " and the ValueText of that value: "R =  4750", "R =  0,47".
std::optional<std::string> ResultText(const BandLists &lists, std::span<const ListPosition> digits,
                                      ListPosition multiplier, std::string_view decimalSeparator);

// "± 5 %", "± 0,5 %": the tolerance at a position of the lists' tolerance table, a fraction
// written with the given separator.
std::optional<std::string> ToleranceTextFor(const BandLists &lists, ListPosition position,
                                            std::string_view decimalSeparator);

// The tolerance that ToleranceTextFor writes as exactly this text with this separator, if any.
std::optional<Tolerance> ToleranceShownAs(std::string_view text, std::string_view decimalSeparator);

// "50 ppm/K": the temperature coefficient at a position of the six-band list.
std::optional<std::string_view> CoefficientTextFor(ListPosition position);

} // namespace colorcode
