// The dots per inch the window is drawn at, and the system sizes that follow from them. The
// per-window functions exist from Windows 10 1607 on: they are looked up when the program runs, and
// older systems (and Wine) get the desktop's DPI for every window.
#pragma once

#include <windows.h>

namespace window::win32 {

// The DPI at which one pixel is one logical pixel.
inline constexpr UINT StandardDpi = 96;

UINT WindowDpi(HWND window);

// The outer size of a window whose client area is this big, with this frame, at this DPI.
SIZE FrameSize(SIZE client, DWORD style, DWORD extendedStyle, UINT dpi);

// The font the desktop writes its messages and dialogs in, sized for this DPI.
LOGFONTW MessageFont(UINT dpi);

} // namespace window::win32
