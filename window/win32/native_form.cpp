#include "native_form.h"

#include "graphic_items.h"
#include "layout_switch.h"
#include "list_entry.h"
#include "pixel_layout.h"
#include "reading_aids.h"
#include "screen_dpi.h"
#include "wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace window::win32 {

namespace {

constexpr wchar_t ClassName[] = L"ResistorCodeForm";

// The standard resizable frame with the system menu and minimize and close buttons, and no
// maximize button; the lists and buttons are windows of their own, never painted over.
constexpr DWORD FrameStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The lists draw their entries (the reading aids paint colour swatches in them) and keep the
// platform combo box's behaviour otherwise: an editable field, entries in the order appended.
constexpr DWORD ListStyle = CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;

// Ids clear of IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape: neither
// button is the window's default or cancel button.
constexpr UINT FirstControlId = 1000;

// A locale's decimal separator has at most three characters.
constexpr int MaxDecimalSeparator = 3;

// Room in the open list for the ten entries of the digit lists, all in view.
constexpr int OpenListRows = 10;

HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_SHARED));
}

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = procedure;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
    form.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    form.lpszClassName = ClassName;
    RegisterClassExW(&form);
}

// An item as described, before any handler changed it and with no window of its own yet.
FormItem DescribedItem(const ControlDescription &d) {
    return {.description = &d, .text = Wide(d.text), .color = d.color};
}

HWND CreateControl(const ControlDescription &d, UINT id, HWND parent, HINSTANCE instance) {
    const bool list = d.kind == ControlKind::DropDownList;
    const std::wstring text = Wide(d.text);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (list ? ListStyle : BS_PUSHBUTTON);
    return CreateWindowExW(0, list ? WC_COMBOBOXW : WC_BUTTONW, text.c_str(), style, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance,
                           nullptr);
}

RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

int Width(const RECT &box) {
    return box.right - box.left;
}
int Height(const RECT &box) {
    return box.bottom - box.top;
}

// A list's window reaches down over its open list, with room for OpenListRows entries; its closed
// field is fitted to the described box (FitList).
RECT ControlPlace(const ControlDescription &d, UINT dpi, int entryHeight) {
    RECT place = PixelBox(d.box, dpi);
    if (d.kind == ControlKind::DropDownList)
        place.bottom += OpenListRows * entryHeight + 2;
    return place;
}

// Paints the graphic items into a bitmap first, so that no item flickers on its way up.
void PaintBuffered(HDC screen, const RECT &area, std::span<const FormItem> items,
                   const FormLayout &layout, const FormFonts &fonts, UINT dpi) {
    if (IsRectEmpty(&area))
        return;
    const HDC buffer = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, Width(area), Height(area));
    const HGDIOBJ previous = SelectObject(buffer, bitmap);
    SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
    PaintGraphicItems(buffer, area, items, layout, fonts, dpi);
    BitBlt(screen, area.left, area.top, Width(area), Height(area), buffer, area.left, area.top,
           SRCCOPY);
    SelectObject(buffer, previous);
    DeleteObject(bitmap);
    DeleteDC(buffer);
}

} // namespace

NativeForm::NativeForm(HINSTANCE instance, FormEventWatcher watcher)
    : instance_(instance), watcher_(std::move(watcher)), nextControlId_(FirstControlId) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    RegisterFormClass(instance, WindowProcedure);
    const std::wstring caption = Wide(Form1Window.caption);
    CreateWindowExW(0, ClassName, caption.c_str(), FrameStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    dpi_ = WindowDpi(window_);
    fonts_ = std::make_unique<FormFonts>(Form1Controls, dpi_);
    background_ = CreateSolidBrush(Form1Window.background);
    BuildControls();
    FillListsQuietly();
    aids_ = std::make_unique<ReadingAids>(*this);
    CentreOnWorkArea();
}

NativeForm::~NativeForm() {
    if (window_) {
        // Whoever ends the form here goes on without it: its closing ends no message loop.
        quitWhenClosed_ = false;
        DestroyWindow(window_);
    }
    DeleteObject(background_);
}

void NativeForm::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

HWND NativeForm::ControlWindow(std::string_view name) const {
    const FormItem *item = Find(name);
    return item ? item->control : nullptr;
}

std::string_view NativeForm::NameOf(HWND control) const {
    for (const FormItem &item : items_)
        if (control && item.control == control)
            return item.description->name;
    return {};
}

std::string_view NativeForm::NameOfId(UINT controlId) const {
    for (const FormItem &item : items_)
        if (item.control && static_cast<UINT>(GetDlgCtrlID(item.control)) == controlId)
            return item.description->name;
    return {};
}

colorcode::BandTable NativeForm::ListTable(std::string_view list) const {
    const BandControls *band = BandChosenBy(*layout_, list);
    return band ? TableFor(band->role, *colorcode::BandListsFor(layout_->bandCount))
                : colorcode::BandTable{};
}

RECT NativeForm::ItemRect(std::string_view name) const {
    const FormItem *item = Find(name);
    return item ? ItemBox(*item->description, dpi_) : RECT{};
}

int NativeForm::Run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (aids_->TakeKey(message))
            continue;
        // The dialog manager moves the keyboard with Tab and the arrow keys, as in any window of
        // controls.
        if (window_ && IsDialogMessageW(window_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// The items of both layouts keep what the handlers gave them (a list's entries and choice, a
// label's text, a band's colour) and take their new places; the others come and go.
void NativeForm::ShowLayout(int bandCount) {
    const FormLayout *next = Form1Layout(bandCount);
    if (!next || next == layout_)
        return;
    const FormLayout &shown = *std::exchange(layout_, next);
    std::vector<FormItem> before = std::exchange(items_, {});
    for (const ControlSwitch &c : LayoutSwitch(shown, *next))
        if (c.change == ControlSwitch::Change::Appears)
            items_.push_back(MakeItem(*c.control));
        else if (c.change == ControlSwitch::Change::Stays)
            items_.push_back(TakeOver(before, c));
    for (const FormItem &gone : before)
        if (gone.control)
            RemoveControl(gone.control);
    LayOutControls();
    StackInTabOrder();
    RECT frame;
    GetWindowRect(window_, &frame);
    PlaceFrame({(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2});
    // The moves copy what the controls showed where they were: every control paints itself anew.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    if (aids_)
        aids_->LayoutChanged();
}

void NativeForm::AddItem(std::string_view list, std::string_view text) {
    const std::wstring entry = Wide(text);
    SendMessageW(ControlWindow(list), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

void NativeForm::ClearList(std::string_view list) {
    SendMessageW(ControlWindow(list), CB_RESETCONTENT, 0, 0);
}

colorcode::ListPosition NativeForm::ListIndex(std::string_view list) const {
    return static_cast<colorcode::ListPosition>(
        SendMessageW(ControlWindow(list), CB_GETCURSEL, 0, 0));
}

void NativeForm::SetListIndex(std::string_view list, colorcode::ListPosition position) {
    // The combo box tells nobody of a selection made from code; a choice made in code runs the
    // list's Click as a user's does.
    SendMessageW(ControlWindow(list), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    Raise(FormEvent::Click, list);
}

void NativeForm::SetCaption(std::string_view label, std::string_view text) {
    if (FormItem *item = Find(label)) {
        item->text = Wide(text);
        Repaint(*item);
    }
}

void NativeForm::SetBackColor(std::string_view label, colorcode::ColorValue color) {
    if (FormItem *item = Find(label)) {
        item->color = color;
        Repaint(*item);
    }
    if (aids_)
        aids_->BandPainted(label);
}

void NativeForm::Announce(std::string_view words) {
    if (aids_)
        aids_->Announce(words);
}

void NativeForm::Unload() {
    DestroyWindow(window_);
}

std::string NativeForm::DecimalSeparator() const {
    wchar_t separator[MaxDecimalSeparator + 1]{};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                    static_cast<int>(std::size(separator)));
    return Utf8(separator);
}

LRESULT CALLBACK NativeForm::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto *form = static_cast<NativeForm *>(
            reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<NativeForm *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

LRESULT NativeForm::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // the painting covers every pixel
    case WM_PRINTCLIENT:
        OnPrintClient(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(background_);
    case WM_MEASUREITEM:
        OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT *>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        OnMouse(message, wParam, lParam);
        break;
    case WM_NOTIFY:
        return OnNotify(wParam, lParam);
    case WM_CONTEXTMENU:
        return OnContextMenu(wParam, lParam);
    case WM_TIMER:
        return OnTimer(wParam, lParam);
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        if (focus_)
            SetFocus(focus_);
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange(wParam, lParam);
        return 0;
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        OnDesktopChange();
        return 0;
    case WM_DESTROY:
        if (quitWhenClosed_)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        return OnNcDestroy(wParam, lParam);
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void NativeForm::OnCommand(UINT controlId, UINT notification) {
    const std::string_view name = NameOfId(controlId);
    const FormItem *item = Find(name);
    if (!item)
        return;
    if (item->description->kind == ControlKind::Button) {
        if (notification == BN_CLICKED)
            Raise(FormEvent::Click, name);
    } else if (notification == CBN_SELCHANGE) {
        Raise(FormEvent::Click, name);
    } else if (notification == CBN_EDITCHANGE) {
        Raise(FormEvent::Change, name);
    }
}

// The watcher first: a handler may end the window (Esc) or raise events of its own.
void NativeForm::Raise(FormEvent event, std::string_view control) {
    if (watcher_)
        watcher_(control, event);
    if (event == FormEvent::Click)
        handlers_.Click(control);
    else
        handlers_.Change(control);
}

// The reading aids draw the lists' entries with their colours' swatches.
void NativeForm::OnDrawItem(const DRAWITEMSTRUCT &entry) {
    if (!aids_ || !aids_->DrawEntry(entry))
        DrawListEntry(entry);
}

// Watched by the result panel's tooltip; the window itself does nothing with the mouse.
void NativeForm::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    if (aids_)
        aids_->RelayMouse(message, wParam, lParam);
}

LRESULT NativeForm::OnNotify(WPARAM wParam, LPARAM lParam) {
    if (aids_ && aids_->OnNotify(*reinterpret_cast<NMHDR *>(lParam)))
        return 0;
    return DefWindowProcW(window_, WM_NOTIFY, wParam, lParam);
}

LRESULT NativeForm::OnContextMenu(WPARAM wParam, LPARAM lParam) {
    if (aids_ && aids_->OnContextMenu(reinterpret_cast<HWND>(wParam), lParam))
        return 0;
    return DefWindowProcW(window_, WM_CONTEXTMENU, wParam, lParam);
}

LRESULT NativeForm::OnTimer(WPARAM wParam, LPARAM lParam) {
    if (aids_ && aids_->OnTimer(wParam))
        return 0;
    return DefWindowProcW(window_, WM_TIMER, wParam, lParam);
}

// Only top-level windows hear of new colours; the common controls are told by their parent.
void NativeForm::OnSysColorChange(WPARAM wParam, LPARAM lParam) {
    for (const FormItem &item : items_)
        if (item.control)
            SendMessageW(item.control, WM_SYSCOLORCHANGE, wParam, lParam);
    OnDesktopChange();
}

void NativeForm::OnPaint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(window_, &paint);
    PaintBuffered(screen, paint.rcPaint, items_, *layout_, *fonts_, dpi_);
    EndPaint(window_, &paint);
}

// Themed buttons ask for the window's picture behind their rounded corners.
void NativeForm::OnPrintClient(HDC dc) {
    RECT client;
    GetClientRect(window_, &client);
    PaintGraphicItems(dc, client, items_, *layout_, *fonts_, dpi_);
}

// The lists' rows fit the dialog font; the closed field is fitted to its box once the list exists.
void NativeForm::OnMeasureItem(MEASUREITEMSTRUCT &item) const {
    item.itemHeight = static_cast<UINT>(fonts_->EntryHeight());
}

// As a dialog does: the control that had the keyboard when the window was left gets it back.
void NativeForm::OnActivate(WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE) {
        if (aids_)
            aids_->WindowLeft();
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus))
            focus_ = focus;
    } else if (focus_) {
        SetFocus(focus_);
    }
}

void NativeForm::OnDpiChanged(UINT dpi, const RECT &suggested) {
    dpi_ = dpi;
    // The controls keep the old fonts until they are handed the new ones.
    const auto oldFonts = std::exchange(fonts_, std::make_unique<FormFonts>(Form1Controls, dpi_));
    LayOutControls();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, Width(suggested),
                 Height(suggested), SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
    if (aids_)
        aids_->DpiChanged();
}

// The desktop's colours, fonts or theme changed: the fonts are made anew and every item is painted
// in the new colours.
void NativeForm::OnDesktopChange() {
    const auto oldFonts = std::exchange(fonts_, std::make_unique<FormFonts>(Form1Controls, dpi_));
    LayOutControls();
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT NativeForm::OnNcDestroy(WPARAM wParam, LPARAM lParam) {
    const HWND window = std::exchange(window_, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, WM_NCDESTROY, wParam, lParam);
}

// A list or a button is a control of its own, with an id that no other control has had; the
// graphic items are the window's own to paint.
FormItem NativeForm::MakeItem(const ControlDescription &d) {
    FormItem item = DescribedItem(d);
    if (d.kind == ControlKind::DropDownList || d.kind == ControlKind::Button)
        item.control = CreateControl(d, nextControlId_++, window_, instance_);
    return item;
}

// A control that stays keeps its window and what the handlers gave it, described anew; one taken
// leaves no control behind.
FormItem NativeForm::TakeOver(std::vector<FormItem> &before, const ControlSwitch &stays) {
    const auto kept = std::ranges::find(
        before, stays.control->name, [](const FormItem &item) { return item.description->name; });
    FormItem item = *kept;
    kept->control = nullptr;
    item.description = stays.control;
    if (stays.takesCaption)
        item.text = Wide(stays.control->text);
    return item;
}

// A control that goes hands the keyboard to the first control in Tab order.
void NativeForm::RemoveControl(HWND control) {
    const HWND focus = GetFocus();
    const bool hadKeyboard = control == focus || IsChild(control, focus);
    if (hadKeyboard || control == focus_)
        focus_ = ControlWindow(layout_->tabOrder.front());
    DestroyWindow(control);
    if (hadKeyboard)
        SetFocus(focus_);
}

// The controls are made in Tab order: a window made later lies beneath those made before, and the
// dialog manager's Tab follows that order, so none has to be restacked.
void NativeForm::BuildControls() {
    items_.reserve(layout_->controls.size());
    for (const ControlDescription &d : layout_->controls)
        items_.push_back(DescribedItem(d));
    for (std::string_view name : layout_->tabOrder) {
        FormItem &item = *Find(name);
        item.control = CreateControl(*item.description, nextControlId_++, window_, instance_);
        LayOut(item);
    }
    focus_ = ControlWindow(layout_->tabOrder.front());
}

void NativeForm::LayOutControls() {
    listFrame_.reset(); // a new font, DPI or band count may draw another
    for (const FormItem &item : items_)
        if (item.control)
            LayOut(item);
}

// The font first, a list's field next and the place last: each of them resizes a list, and with it
// its field and its open list, windows of their own; a list moved first is resized twice more.
void NativeForm::LayOut(const FormItem &item) {
    const ControlDescription &d = *item.description;
    SendMessageW(item.control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Dialog()), FALSE);
    if (d.kind == ControlKind::DropDownList)
        FitList(item.control, Height(PixelBox(d.box, dpi_)));
    const RECT place = ControlPlace(d, dpi_, fonts_->EntryHeight());
    MoveWindow(item.control, place.left, place.top, Width(place), Height(place), TRUE);
}

// A closed list is as high as described: its field is that height less the frame the platform
// draws around it. The frame is the platform's, so it is measured rather than assumed: on the
// first list fitted, and it is the same for the others in the same font.
void NativeForm::FitList(HWND list, int closedHeight) {
    const int entryHeight = fonts_->EntryHeight();
    if (SendMessageW(list, CB_GETITEMHEIGHT, 0, 0) != entryHeight)
        SendMessageW(list, CB_SETITEMHEIGHT, 0, entryHeight);
    // The field's height as set and as read back need not agree (Wine's differ by 2): a height
    // set and the list measured gives the frame.
    const auto setField = [list](LRESULT height) {
        SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
        RECT closed;
        GetWindowRect(list, &closed);
        return Height(closed) - height;
    };
    if (!listFrame_)
        listFrame_ = setField(SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    RECT closed;
    GetWindowRect(list, &closed);
    if (Height(closed) != closedHeight)
        setField(closedHeight - *listFrame_);
}

// Form_Initialize fills the lists with their redrawing off: else every entry added invalidates the
// rest of its open list, a request to the window system each. Nothing is shown yet, so nothing a
// person sees changes.
void NativeForm::FillListsQuietly() {
    const auto setRedraw = [this](BOOL redraw) {
        for (const FormItem &item : items_)
            if (item.control && item.description->kind == ControlKind::DropDownList)
                SendMessageW(item.control, WM_SETREDRAW, redraw, 0);
    };
    setRedraw(FALSE);
    handlers_.Form_Initialize();
    setRedraw(TRUE);
}

// The dialog manager's Tab follows the stacking order of the controls, top first.
void NativeForm::StackInTabOrder() {
    for (std::string_view name : layout_->tabOrder)
        SetWindowPos(ControlWindow(name), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The frame sized for the layout around this centre, moved in from the work area's edges where it
// would reach past one (its top left corner first, so that the caption stays in reach).
void NativeForm::PlaceFrame(POINT centre) {
    const SIZE client{PixelsAt(layout_->window.clientWidth, dpi_),
                      PixelsAt(layout_->window.clientHeight, dpi_)};
    const SIZE frame = FrameSize(client, FrameStyle, 0, dpi_);
    const RECT work = WorkArea(window_);
    const int left =
        std::max<int>(work.left, std::min<int>(centre.x - frame.cx / 2, work.right - frame.cx));
    const int top =
        std::max<int>(work.top, std::min<int>(centre.y - frame.cy / 2, work.bottom - frame.cy));
    SetWindowPos(window_, nullptr, left, top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeForm::CentreOnWorkArea() {
    const RECT work = WorkArea(window_);
    PlaceFrame({work.left + Width(work) / 2, work.top + Height(work) / 2});
}

const FormItem *NativeForm::Find(std::string_view name) const {
    for (const FormItem &item : items_)
        if (item.description->name == name)
            return &item;
    return nullptr;
}

FormItem *NativeForm::Find(std::string_view name) {
    return const_cast<FormItem *>(std::as_const(*this).Find(name));
}

void NativeForm::Repaint(const FormItem &item) {
    const RECT box = ItemBox(*item.description, dpi_);
    InvalidateRect(window_, &box, FALSE);
}

} // namespace window::win32
