#include "list_entry.h"

#include <algorithm>
#include <string>

namespace window::win32 {

int EntryHeight(HFONT font) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

void DrawListEntry(const DRAWITEMSTRUCT &entry) {
    const bool highlighted = entry.itemState & ODS_SELECTED;
    const HDC dc = entry.hDC;
    FillRect(dc, &entry.rcItem, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (entry.itemID == static_cast<UINT>(-1))
        return;
    const auto length = SendMessageW(entry.hwndItem, CB_GETLBTEXTLEN, entry.itemID, 0);
    std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)), L'\0');
    SendMessageW(entry.hwndItem, CB_GETLBTEXT, entry.itemID, reinterpret_cast<LPARAM>(text.data()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT box = entry.rcItem;
    box.left += 2; // the gap a plain list keeps before its text
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

} // namespace window::win32
