// Form1 on the Win32 API: the platform's own combo boxes and push buttons built from the window's
// description, the labels, lines and rectangles painted by the window, Form1's handlers wired in.
#pragma once

#include "form1_handlers.h"
#include "form_controls.h"
#include "form_fonts.h"
#include "form_item.h"
#include "form_layouts.h"
#include "layout_switch.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace window::win32 {

class ReadingAids;

// The events of a control that the window runs Form1's handlers for.
enum class FormEvent { Click, Change };
// Told of each event as the window runs the control's handler for it, those of Form_Initialize
// included: whoever builds the window sees what the handlers get, not what the platform sent.
using FormEventWatcher = std::function<void(std::string_view control, FormEvent event)>;

class NativeForm final : private FormControls {
public:
    // Creates Form1 (hidden), builds its controls, runs Form_Initialize, centres it on the screen.
    explicit NativeForm(HINSTANCE instance, FormEventWatcher watcher = {});
    ~NativeForm();
    NativeForm(const NativeForm &) = delete;
    NativeForm &operator=(const NativeForm &) = delete;

    void Show(int showCommand);
    HWND Window() const { return window_; }
    // The layout the window shows now: the described one until a band count is chosen.
    const FormLayout &Layout() const { return *layout_; }
    // What the window shows and does, as Form1's handlers keep it.
    Form1Handlers &Handlers() { return handlers_; }
    // The table that fills a list of the shown layout; empty for any other control.
    colorcode::BandTable ListTable(std::string_view list) const;
    // A list or a button; nullptr for painted items.
    HWND ControlWindow(std::string_view name) const;
    // "" for a window that is not one of ours.
    std::string_view NameOf(HWND control) const;
    // The controls' ids in WM_COMMAND and WM_DRAWITEM.
    std::string_view NameOfId(UINT controlId) const;
    // Any control's box, in client pixels at the window's DPI.
    RECT ItemRect(std::string_view name) const;
    UINT Dpi() const { return dpi_; }
    // What the handlers use (SetListIndex raises Click).
    FormControls &Controls() { return *this; }
    // Runs the message loop until the window is gone; returns the exit code (0).
    int Run();

private:
    // What Form1's handlers do to the window.
    void ShowLayout(int bandCount) override;
    void AddItem(std::string_view list, std::string_view text) override;
    void ClearList(std::string_view list) override;
    colorcode::ListPosition ListIndex(std::string_view list) const override;
    void SetListIndex(std::string_view list, colorcode::ListPosition position) override;
    void SetCaption(std::string_view label, std::string_view text) override;
    void SetBackColor(std::string_view label, colorcode::ColorValue color) override;
    void Announce(std::string_view words) override;
    void Unload() override;
    std::string DecimalSeparator() const override;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(UINT controlId, UINT notification);
    void OnDrawItem(const DRAWITEMSTRUCT &entry);
    void OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    void OnSysColorChange(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnPrintClient(HDC dc);
    void OnMeasureItem(MEASUREITEMSTRUCT &item) const;
    void OnActivate(WPARAM state);
    void OnDpiChanged(UINT dpi, const RECT &suggested);
    void OnDesktopChange();
    LRESULT OnNcDestroy(WPARAM wParam, LPARAM lParam);
    void Raise(FormEvent event, std::string_view control);

    FormItem MakeItem(const ControlDescription &description);
    FormItem TakeOver(std::vector<FormItem> &before, const ControlSwitch &stays);
    void RemoveControl(HWND control);
    void BuildControls();
    void LayOutControls();
    void LayOut(const FormItem &item);
    void FitList(HWND list, int closedHeight);
    void StackInTabOrder();
    void FillListsQuietly();
    void PlaceFrame(POINT centre);
    void CentreOnWorkArea();
    const FormItem *Find(std::string_view name) const;
    FormItem *Find(std::string_view name);
    void Repaint(const FormItem &item);

    HWND window_ = nullptr;
    HINSTANCE instance_;
    FormEventWatcher watcher_;
    UINT dpi_ = 96;
    const FormLayout *layout_ = Form1Layout(4);
    std::vector<FormItem> items_; // front to back, as the layout describes them
    UINT nextControlId_;
    std::unique_ptr<FormFonts> fonts_;
    std::optional<LRESULT> listFrame_; // see FitList
    HBRUSH background_ = nullptr;
    HWND focus_ = nullptr; // the control that had the keyboard when the window was left
    bool quitWhenClosed_ = true;
    Form1Handlers handlers_{*this};
    std::unique_ptr<ReadingAids> aids_;
};

} // namespace window::win32
