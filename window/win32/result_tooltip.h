// The result panel's tooltips: resting the pointer on the panel describes the value it shows
// (worked out when the tip shows), and a refused paste says why beneath the panel's left end.
#pragma once

#include <windows.h>

#include <string>

namespace window::win32 {

class NativeForm;

class ResultTooltip {
public:
    explicit ResultTooltip(NativeForm &form) : form_(form) {}

    // The window's mouse messages, which the tooltip watches to know when to show.
    void Relay(UINT message, WPARAM wParam, LPARAM lParam);
    // The tooltip asks for its text as it shows: true when the notification was its.
    bool OnNotify(NMHDR &notification);
    // After the layout moved (a new DPI).
    void Place();

    // Shown until the time to read it has passed, or the window is left.
    void ShowRefusal(const std::wstring &why);
    // True for the timer that ends the refusal, which it takes.
    bool OnTimer(UINT_PTR timer);
    void HideRefusal();

private:
    HWND Tooltip(DWORD style);
    void EnsurePanelTip();

    NativeForm &form_;
    // Owned by the window, which destroys them with itself. The panel's is made at the first
    // mouse move, so that start-up makes no tooltip.
    HWND panelTip_ = nullptr;
    HWND refusalTip_ = nullptr;
    std::wstring panelText_; // the text the tooltip was last handed, kept while it shows
    std::wstring refusalText_;
};

} // namespace window::win32
