// Text between the program's UTF-8 and the Win32 API's UTF-16: every string the window hands to
// Windows or reads back passes here. Invalid sequences become U+FFFD, as Windows converts them.
#pragma once

#include <string>
#include <string_view>

namespace window::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view text);

} // namespace window::win32
