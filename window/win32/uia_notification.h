// Says a text through UI Automation's notification event, which Narrator and NVDA speak as it
// comes. The event exists from Windows 10 1709 on: the functions are looked up at the first call,
// so that the program starts on every system and loads UI Automation only once it has a text.
#pragma once

#include <windows.h>

#include <string_view>

namespace window::win32 {

// The notification is raised on the element of this window, as the outcome of an action there.
// Does nothing where the system has no such event.
void RaiseUiaNotification(HWND source, std::wstring_view text);

} // namespace window::win32
