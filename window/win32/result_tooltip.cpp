#include "result_tooltip.h"

#include "native_form.h"
#include "shown_reading.h"
#include "wide_text.h"

#include <commctrl.h>

namespace window::win32 {

namespace {

constexpr UINT_PTR PanelTool = 1;
constexpr UINT_PTR RefusalTool = 2;
// The window's only timer: Form1 itself has none.
constexpr UINT_PTR RefusalTimer = 0x52434F44;
constexpr UINT RefusalMilliseconds = 10000;

TTTOOLINFOW ToolInfo(HWND owner, UINT_PTR id, UINT flags) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = flags;
    tool.hwnd = owner;
    tool.uId = id;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return tool;
}

// Lines break only where the text breaks them: as wide as the screen allows.
void AllowLines(HWND tooltip) {
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
}

} // namespace

HWND ResultTooltip::Tooltip(DWORD style) {
    const auto instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form_.Window(), GWLP_HINSTANCE));
    const HWND tooltip = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | style, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_.Window(), nullptr, instance, nullptr);
    AllowLines(tooltip);
    return tooltip;
}

void ResultTooltip::EnsurePanelTip() {
    if (panelTip_)
        return;
    panelTip_ = Tooltip(TTS_ALWAYSTIP);
    TTTOOLINFOW tool = ToolInfo(form_.Window(), PanelTool, 0);
    tool.rect = form_.ItemRect("Shape2");
    SendMessageW(panelTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ResultTooltip::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
    EnsurePanelTip();
    MSG relayed{form_.Window(), message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(panelTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

bool ResultTooltip::OnNotify(NMHDR &notification) {
    if (notification.code != TTN_GETDISPINFOW || notification.hwndFrom != panelTip_)
        return false;
    // What the panel shows now, preview included; an empty text shows no tip.
    auto &asked = reinterpret_cast<NMTTDISPINFOW &>(notification);
    const int digits = colorcode::BandListsFor(form_.Layout().bandCount)->significantDigits;
    panelText_ =
        Wide(TooltipText(form_.Handlers().Shown(), digits, form_.Controls().DecimalSeparator()));
    asked.lpszText = panelText_.data();
    return true;
}

void ResultTooltip::Place() {
    if (!panelTip_)
        return;
    TTTOOLINFOW tool = ToolInfo(form_.Window(), PanelTool, 0);
    tool.rect = form_.ItemRect("Shape2");
    SendMessageW(panelTip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ResultTooltip::ShowRefusal(const std::wstring &why) {
    if (!refusalTip_) {
        refusalTip_ = Tooltip(0);
        TTTOOLINFOW tool = ToolInfo(form_.Window(), RefusalTool, TTF_TRACK | TTF_ABSOLUTE);
        SendMessageW(refusalTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    refusalText_ = why;
    TTTOOLINFOW tool = ToolInfo(form_.Window(), RefusalTool, TTF_TRACK | TTF_ABSOLUTE);
    tool.lpszText = refusalText_.data();
    SendMessageW(refusalTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Beneath the panel's left end, so that it covers neither the result nor the window's edge.
    const RECT panel = form_.ItemRect("Shape2");
    POINT corner{panel.left, panel.bottom};
    ClientToScreen(form_.Window(), &corner);
    SendMessageW(refusalTip_, TTM_TRACKPOSITION, 0, MAKELPARAM(corner.x, corner.y));
    SendMessageW(refusalTip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetTimer(form_.Window(), RefusalTimer, RefusalMilliseconds, nullptr);
}

bool ResultTooltip::OnTimer(UINT_PTR timer) {
    if (timer != RefusalTimer)
        return false;
    HideRefusal();
    return true;
}

void ResultTooltip::HideRefusal() {
    if (!refusalTip_)
        return;
    KillTimer(form_.Window(), RefusalTimer);
    TTTOOLINFOW tool = ToolInfo(form_.Window(), RefusalTool, TTF_TRACK | TTF_ABSOLUTE);
    SendMessageW(refusalTip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

} // namespace window::win32
