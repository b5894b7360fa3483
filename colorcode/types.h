// The small value types every part of the program shares: list positions and colours.
// Plain aliases with no behaviour; the tables and the reading live elsewhere.
#pragma once

#include <cstdint>

namespace colorcode {

// The 0-based position of a list's selected entry; -1 means that no entry is selected.
using ListPosition = std::int16_t;

// A colour laid out 0x00BBGGRR: red in the lowest byte, then green, then blue; the high byte is 0.
using ColorValue = std::uint32_t;

constexpr int RedOf(ColorValue c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorValue c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorValue c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace colorcode
