#include "value_commands.h"

#include "form_layouts.h"
#include "native_form.h"
#include "result_tooltip.h"
#include "shown_reading.h"
#include "wide_text.h"

#include <windowsx.h>

#include <cstring>
#include <string>

namespace window::win32 {

namespace {

// A menu entry's command is its place in the window's menu, from 1: TrackPopupMenu returns 0
// for none.
UINT CommandOf(std::size_t entry) {
    return static_cast<UINT>(entry + 1);
}

bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

// "&Copiar\tCtrl+C": the entry's text, its access key marked, and its shortcut.
std::wstring EntryText(const MenuEntry &entry) {
    std::wstring text = Wide(entry.text);
    if (entry.shortcutKey)
        text += L"\tCtrl+" + std::wstring(1, static_cast<wchar_t>(entry.shortcutKey));
    return text;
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
    const ControlDescription *parent = FindControl(form_.Layout(), form_.NameOf(GetParent(window)));
    return parent && parent->kind == ControlKind::DropDownList;
}

bool ValueCommands::TakeKey(const MSG &message) {
    const bool inWindow = message.hwnd == form_.Window() || IsChild(form_.Window(), message.hwnd);
    if (message.message != WM_KEYDOWN || !Pressed(VK_CONTROL) || Pressed(VK_SHIFT) ||
        Pressed(VK_MENU) || !inWindow || InListField(message.hwnd))
        return false;
    for (const MenuEntry &entry : Form1Menu)
        if (entry.shortcutKey && message.wParam == static_cast<WPARAM>(entry.shortcutKey)) {
            Run(entry);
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
    const HMENU menu = Menu();
    const auto chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                         at.x, at.y, 0, form_.Window(), nullptr));
    DestroyMenu(menu);
    for (std::size_t i = 0; i < Form1Menu.size(); ++i)
        if (chosen == CommandOf(i))
            Run(Form1Menu[i]);
    return true;
}

HMENU ValueCommands::Menu() const {
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < Form1Menu.size(); ++i) {
        const MenuEntry &entry = Form1Menu[i];
        if (entry.startsGroup)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const bool offered =
            form_.Handlers().Offers(entry, IsClipboardFormatAvailable(CF_UNICODETEXT));
        AppendMenuW(menu, MF_STRING | (offered ? MF_ENABLED : MF_GRAYED), CommandOf(i),
                    EntryText(entry).c_str());
        // The band count shown is marked as the choice in force.
        if (entry.command == MenuCommand::BandCount &&
            entry.bandCount == form_.Handlers().BandCount())
            CheckMenuRadioItem(menu, CommandOf(i), CommandOf(i), CommandOf(i), MF_BYCOMMAND);
    }
    return menu;
}

void ValueCommands::Run(const MenuEntry &entry) {
    switch (entry.command) {
    case MenuCommand::Copy:
        return Copy();
    case MenuCommand::PasteValue:
        return Paste();
    case MenuCommand::BandCount:
        return form_.Handlers().BandCount_Click(entry.bandCount);
    }
}

// With nothing shown, nothing is copied: the clipboard keeps what it had.
void ValueCommands::Copy() {
    const std::string text = CopyText(form_.Handlers().Shown());
    if (!text.empty())
        SetClipboardText(form_.Window(), Wide(text));
}

void ValueCommands::Paste() {
    tooltip_.HideRefusal();
    if (const auto refusal = form_.Handlers().PasteValue_Click(ClipboardText(form_.Window())))
        tooltip_.ShowRefusal(Wide(*refusal));
}

} // namespace window::win32
