// The real window, measured the way combo_probe.c measures the platform's combo box: whenever what
// CB1 shows changes, one line with the same fields (combo_log.h) is appended to the log file named
// on the command line. Click and Change are counted as Form1's handlers get them: the window tells
// the probe of each event of CB1 as it runs CB1's handler for it, so a notification the window
// drops or routes twice, or a choice made in code that raises no Click, shows in the counts.
//
// Usage: form_probe.exe LOG_FILE
#include "combo_log.h"
#include "native_form.h"

#include <windows.h>

#include <string_view>

namespace {

enum { PollMilliseconds = 20 };

using window::win32::FormEvent;

window::win32::NativeForm *form;
ComboLog listLog;
int clicks, changes;

void Count(std::string_view control, FormEvent event) {
    if (control == "CB1")
        ++(event == FormEvent::Click ? clicks : changes);
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    ComboLogWriteIfChanged(&listLog, form->ControlWindow("CB1"), clicks, changes);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    if (!ComboLogOpen(&listLog, commandLine))
        return 2;
    window::win32::NativeForm nativeForm(instance, Count);
    form = &nativeForm;
    SetTimer(nullptr, 0, PollMilliseconds, Poll);
    nativeForm.Show(SW_SHOWNORMAL);
    const int status = nativeForm.Run();
    fclose(listLog.file);
    return status;
}
