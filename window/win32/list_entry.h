// An entry of an open list drawn as the platform draws a plain one: its text on the list's
// colours, highlighted while it is the one under the mouse or the arrow keys.
#pragma once

#include <windows.h>

namespace window::win32 {

// The row height that fits an entry written in this font.
int EntryHeight(HFONT font);

void DrawListEntry(const DRAWITEMSTRUCT &entry);

} // namespace window::win32
