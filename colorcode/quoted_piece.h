// A piece of pasted text quoted in a message: «0.25X». Whatever bytes the piece holds, the quote
// is valid UTF-8 on one short line.
#pragma once

#include <string>
#include <string_view>

namespace colorcode {

// Between « and »; a control character or a byte that is not UTF-8 becomes U+FFFD, and a piece
// longer than 24 characters is cut there and ends with "…".
std::string Quoted(std::string_view piece);

} // namespace colorcode
