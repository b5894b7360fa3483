#include "value_commands.h"

#include "form_layouts.h"
#include "native_form.h"
#include "pasted_value.h"
#include "result_tooltip.h"
#include "shown_result.h"
#include "wide_text.h"

#include <windowsx.h>

#include <cstring>
#include <optional>
#include <string>

namespace window::win32 {

using namespace colorcode;

namespace {

// The band counts' commands follow Copiar's and Pegar valor's: the count is the command less
// BandCountCommand.
enum MenuCommand : UINT { CopyCommand = 1, PasteCommand, BandCountCommand = 100 };

bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

// "4 bandas" to "6 bandas", the one shown marked as the choice in force.
void AppendBandCounts(HMENU menu, int shown) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const BandCountChoice &choice : Form1BandCounts) {
        const UINT command = BandCountCommand + static_cast<UINT>(choice.bandCount);
        // The count's digit is its access key.
        const std::wstring text = L"&" + Wide(choice.text);
        AppendMenuW(menu, MF_STRING, command, text.c_str());
        if (choice.bandCount == shown)
            CheckMenuRadioItem(menu, command, command, command, MF_BYCOMMAND);
    }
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

// A reading's position for a band's list; none for the lists a paste leaves as they are (the
// tolerance when the text gave none, the temperature coefficient).
std::optional<ListPosition> PositionFor(BandRole role, const BandReading &reading) {
    switch (role) {
    case BandRole::FirstDigit:
        return reading.first;
    case BandRole::SecondDigit:
        return reading.second;
    case BandRole::ThirdDigit:
        return reading.third;
    case BandRole::Multiplier:
        return reading.zeros;
    case BandRole::Tolerance:
        return reading.tolerance;
    case BandRole::Coefficient:
        break;
    }
    return std::nullopt;
}

} // namespace

bool ValueCommands::InListField(HWND window) const {
    const ControlDescription *parent = FindControl(form_.Layout(), form_.NameOf(GetParent(window)));
    return parent && parent->kind == ControlKind::DropDownList;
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

bool ValueCommands::OnContextMenu(HWND source, LPARAM where) {
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        // From the keyboard: at the panel's top left, where the result begins.
        const RECT panel = form_.ItemRect("Shape2");
        at = POINT{panel.left, panel.top};
        ClientToScreen(form_.Window(), &at);
    } else if (source != form_.Window()) {
        return false; // a button's: the menu is the background's, the drawing's and the panel's
    }
    const HMENU menu = CreatePopupMenu();
    const UINT copyState = ShownResult(form_).empty() ? MF_GRAYED : MF_ENABLED;
    const UINT pasteState = IsClipboardFormatAvailable(CF_UNICODETEXT) ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | copyState, CopyCommand, L"&Copiar\tCtrl+C");
    AppendMenuW(menu, MF_STRING | pasteState, PasteCommand, L"&Pegar valor\tCtrl+V");
    AppendBandCounts(menu, form_.Layout().bandCount);
    const auto chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                         at.x, at.y, 0, form_.Window(), nullptr));
    DestroyMenu(menu);
    if (chosen == CopyCommand)
        Copy();
    else if (chosen == PasteCommand)
        Paste();
    else if (chosen > BandCountCommand)
        form_.ChooseBandCount(static_cast<int>(chosen - BandCountCommand));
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
        ReadPastedValue(ClipboardText(form_.Window()), form_.Controls().DecimalSeparator(),
                        form_.Layout().bandCount);
    if (!pasted.reading)
        return tooltip_.ShowRefusal(Wide(pasted.refusal));
    // A reading of three digits needs the third digit's list: four bands give way to five.
    const BandReading &bands = *pasted.reading;
    if (bands.third && form_.Layout().bandCount == 4)
        form_.ChooseBandCount(5);
    // Each list chooses as a user would, so each band repaints through its own handler.
    for (const BandControls &b : form_.Layout().bands)
        if (const auto position = PositionFor(b.role, bands))
            form_.Controls().SetListIndex(b.list, *position);
    // OK pressed as its click tells the window, so that the keyboard stays where it is.
    const HWND ok = form_.ControlWindow("OK");
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED),
                 reinterpret_cast<LPARAM>(ok));
}

} // namespace window::win32
