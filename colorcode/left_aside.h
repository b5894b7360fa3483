// What bills of materials and distributor listings write beside a value that no band shows: the
// words "resistor", "res", "SMD" and "THT", package sizes such as "0603", and the result panel's
// own "R =" before the value. Power ratings are read as quantities (pasted_quantity.h).
#pragma once

#include "text_cursor.h"

#include <string_view>

namespace colorcode {

// Moves past such a word (any case) when one starts here; what follows is the caller's to judge.
bool TakeWordLeftAside(TextCursor &cursor);

// Moves past "R =" (blanks or none between) when it starts here.
bool TakeResultLabel(TextCursor &cursor);

// Whether a number written alone is a chip package's size code, such as "0603" or "2512".
bool IsPackageSize(std::string_view written);

} // namespace colorcode
