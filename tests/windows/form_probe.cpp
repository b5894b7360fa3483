// The real window, measured the way combo_probe.c measures the platform's combo box: whenever what
// CB1 shows changes, one line with the same fields (combo_log.h) is appended to the log file named
// on the command line. Click and Change are counted as the platform reports them to the window:
// the CBN_SELCHANGE and CBN_EDITCHANGE notifications of CB1, seen by a procedure put in front of
// the window's own.
//
// Usage: form_probe.exe LOG_FILE
#include "combo_log.h"
#include "native_form.h"

#include <windows.h>

namespace {

enum { PollMilliseconds = 20 };

window::win32::NativeForm *form;
WNDPROC formProcedure;
ComboLog listLog;
int clicks, changes;

LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && form->NameOfId(LOWORD(wParam)) == "CB1") {
        if (HIWORD(wParam) == CBN_SELCHANGE)
            ++clicks;
        if (HIWORD(wParam) == CBN_EDITCHANGE)
            ++changes;
    }
    return CallWindowProcW(formProcedure, window, message, wParam, lParam);
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    ComboLogWriteIfChanged(&listLog, form->ControlWindow("CB1"), clicks, changes);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    if (!ComboLogOpen(&listLog, commandLine))
        return 2;
    window::win32::NativeForm nativeForm(instance);
    form = &nativeForm;
    formProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        nativeForm.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProcedure)));
    SetTimer(nullptr, 0, PollMilliseconds, Poll);
    nativeForm.Show(SW_SHOWNORMAL);
    const int status = nativeForm.Run();
    fclose(listLog.file);
    return status;
}
