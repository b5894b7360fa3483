/* The platform's own drop-down list, to measure ours against: one CBS_DROPDOWN combo box holding
 * the ten digit entries with the first selected, as the window starts, and a push button to take
 * the focus. Whenever what it shows changes, and after each marker a driver sends, it appends one
 * line to the log file named on its command line (combo_log.h; its fields are read by
 * list_differential_test.py).
 *
 * Usage: combo_probe.exe LOG_FILE */
#include "combo_log.h"

#include <windows.h>

enum { ComboId = 1, ButtonId = 2, PollMilliseconds = 20 };

static const char *const Entries[] = {"negr", "marron", "rojo ",  "naranj", "amari",
                                      "verd", "azul",   "violet", "gris",   "blanc"};

static ComboLog listLog;
static HWND combo, button;
static int clicks, changes;

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == ComboId && HIWORD(wParam) == CBN_SELCHANGE)
            ++clicks;
        if (LOWORD(wParam) == ComboId && HIWORD(wParam) == CBN_EDITCHANGE)
            ++changes;
        return 0;
    case WM_TIMER:
        ComboLogWriteIfChanged(&listLog, combo, clicks, changes);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)previous;
    (void)show;
    if (!ComboLogOpen(&listLog, commandLine))
        return 2;

    WNDCLASSA windowClass = {0};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "ComboProbe";
    RegisterClassA(&windowClass);

    HWND window = CreateWindowA("ComboProbe", "combo probe", WS_OVERLAPPEDWINDOW, 100, 100, 320,
                                320, NULL, NULL, instance, NULL);
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    /* The height given is the open list's: room for all ten entries. */
    combo = CreateWindowA("COMBOBOX", "",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 20, 20,
                          105, 240, window, (HMENU)(INT_PTR)ComboId, instance, NULL);
    button = CreateWindowA("BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 180,
                           20, 80, 24, window, (HMENU)(INT_PTR)ButtonId, instance, NULL);
    SendMessageA(combo, WM_SETFONT, (WPARAM)font, TRUE);
    SendMessageA(button, WM_SETFONT, (WPARAM)font, TRUE);
    for (size_t i = 0; i < sizeof Entries / sizeof *Entries; ++i)
        SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)Entries[i]);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);

    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(button);
    SetTimer(window, 1, PollMilliseconds, NULL);

    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        /* The dialog manager moves the focus with Tab, as in any window of controls. */
        if (IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    fclose(listLog.file);
    return 0;
}
