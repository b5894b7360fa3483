#include "value_commands.h"

#include "form_description.h"
#include "native_form.h"
#include "pasted_value.h"
#include "result_tooltip.h"
#include "shown_result.h"
#include "wide_text.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace window::win32 {

using namespace colorcode;

namespace {

enum MenuCommand : UINT { CopyCommand = 1, PasteCommand };

bool IsList(std::string_view name) {
    return std::ranges::any_of(Form1Controls, [name](const ControlDescription &c) {
        return c.name == name && c.kind == ControlKind::DropDownList;
    });
}

bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

// The clipboard's text, in UTF-8; empty when it holds none.
std::string ClipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto *wide = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = Utf8(wide);
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

void SetClipboardText(HWND owner, const std::wstring &text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!data)
        return;
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        // The clipboard owns the memory once it takes it.
        if (SetClipboardData(CF_UNICODETEXT, data))
            return static_cast<void>(CloseClipboard());
        CloseClipboard();
    }
    GlobalFree(data);
}

} // namespace

bool ValueCommands::InListField(HWND window) const {
    return IsList(form_.NameOf(GetParent(window)));
}

bool ValueCommands::TakeKey(const MSG &message) {
    const bool inWindow = message.hwnd == form_.Window() || IsChild(form_.Window(), message.hwnd);
    if (message.message != WM_KEYDOWN || !Pressed(VK_CONTROL) || Pressed(VK_SHIFT) ||
        Pressed(VK_MENU) || !inWindow || InListField(message.hwnd))
        return false;
    if (message.wParam == 'C') {
        Copy();
        return true;
    }
    if (message.wParam == 'V') {
        Paste();
        return true;
    }
    return false;
}

bool ValueCommands::OnContextMenu(LPARAM where) {
    const RECT panel = form_.ItemRect("Shape2");
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        // From the keyboard: at the panel's top left, where the result begins.
        at = POINT{panel.left, panel.top};
        ClientToScreen(form_.Window(), &at);
    } else {
        POINT inWindow = at;
        ScreenToClient(form_.Window(), &inWindow);
        if (!PtInRect(&panel, inWindow))
            return false;
    }
    const HMENU menu = CreatePopupMenu();
    const UINT copyState = ShownResult(form_).empty() ? MF_GRAYED : MF_ENABLED;
    const UINT pasteState = IsClipboardFormatAvailable(CF_UNICODETEXT) ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | copyState, CopyCommand, L"&Copiar\tCtrl+C");
    AppendMenuW(menu, MF_STRING | pasteState, PasteCommand, L"&Pegar valor\tCtrl+V");
    const auto chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                         at.x, at.y, 0, form_.Window(), nullptr));
    DestroyMenu(menu);
    if (chosen == CopyCommand)
        Copy();
    else if (chosen == PasteCommand)
        Paste();
    return true;
}

// With nothing shown, nothing is copied: the clipboard keeps what it had.
void ValueCommands::Copy() {
    const std::string result = ShownResult(form_);
    if (!result.empty())
        SetClipboardText(form_.Window(), Wide(result));
}

void ValueCommands::Paste() {
    tooltip_.HideRefusal();
    const PastedValue pasted =
        ReadPastedValue(ClipboardText(form_.Window()), form_.Controls().DecimalSeparator());
    if (!pasted.reading)
        return tooltip_.ShowRefusal(Wide(pasted.refusal));
    // Each list chooses as a user would, so each band repaints through its own handler.
    const BandReading &bands = *pasted.reading;
    FormControls &controls = form_.Controls();
    controls.SetListIndex("CB1", bands.first);
    controls.SetListIndex("CB2", bands.second);
    controls.SetListIndex("CB3", bands.zeros);
    if (bands.tolerance)
        controls.SetListIndex("CB4", *bands.tolerance);
    // OK pressed as its click tells the window, so that the keyboard stays where it is.
    const HWND ok = form_.ControlWindow("OK");
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED),
                 reinterpret_cast<LPARAM>(ok));
}

} // namespace window::win32
