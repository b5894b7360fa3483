/* The platform's own drop-down list, to measure ours against: one CBS_DROPDOWN combo box holding
 * the ten digit entries with the first selected, as the window starts, and a push button to take
 * the focus. Whenever what it shows changes, it appends one line to the log file named on its
 * command line (its fields are read by list_differential_test.py).
 *
 * Usage: combo_probe.exe LOG_FILE */
#include <windows.h>

#include <stdio.h>

enum { ComboId = 1, ButtonId = 2, PollMilliseconds = 20 };

static const char *const Entries[] = {"negr", "marron", "rojo ",  "naranj", "amari",
                                      "verd", "azul",   "violet", "gris",   "blanc"};

static FILE *logFile;
static HWND combo, button;
static int clicks, changes;
static char lastLine[1024];

/* A JSON string of plain ASCII text: the entries and the typed text are nothing else. */
static void JsonString(char *out, size_t size, const char *text) {
    size_t used = 0;
    out[used++] = '"';
    for (; *text && used + 8 < size; ++text) {
        unsigned char c = (unsigned char)*text;
        if (c == '"' || c == '\\')
            used += (size_t)snprintf(out + used, size - used, "\\%c", c);
        else if (c < 0x20 || c > 0x7e)
            used += (size_t)snprintf(out + used, size - used, "\\u%04x", c);
        else
            out[used++] = (char)c;
    }
    out[used++] = '"';
    out[used] = '\0';
}

static void LogStateIfChanged(void) {
    COMBOBOXINFO info = {0};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    char text[256], quoted[600], line[1024];
    GetWindowTextA(combo, text, sizeof text);
    JsonString(quoted, sizeof quoted, text);
    DWORD start = 0, end = 0;
    SendMessageA(info.hwndItem, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    const BOOL open = (BOOL)SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0);

    /* Screen rectangles for the driver: the arrow, the text field, and the open list's first
     * entry with the height of every entry. */
    RECT field = info.rcItem, arrow = info.rcButton, list = {0, 0, 0, 0};
    MapWindowPoints(combo, NULL, (POINT *)&field, 2);
    MapWindowPoints(combo, NULL, (POINT *)&arrow, 2);
    if (open) {
        GetClientRect(info.hwndList, &list);
        MapWindowPoints(info.hwndList, NULL, (POINT *)&list, 2);
    }
    const int rowHeight = (int)SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0);

    snprintf(line, sizeof line,
             "{\"position\": %d, \"text\": %s, \"selection\": [%lu, %lu], \"focus\": %s, "
             "\"open\": %s, \"clicks\": %d, \"changes\": %d, \"arrow\": [%ld, %ld, %ld, %ld], "
             "\"field\": [%ld, %ld, %ld, %ld], \"list\": [%ld, %ld, %ld], \"row_height\": %d}",
             (int)SendMessageA(combo, CB_GETCURSEL, 0, 0), quoted, start, end,
             GetFocus() == info.hwndItem ? "true" : "false", open ? "true" : "false", clicks,
             changes, arrow.left, arrow.top, arrow.right, arrow.bottom, field.left, field.top,
             field.right, field.bottom, list.left, list.top, list.right, rowHeight);
    if (strcmp(line, lastLine) == 0)
        return;
    strcpy(lastLine, line);
    fprintf(logFile, "%s\n", line);
    fflush(logFile);
}

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == ComboId && HIWORD(wParam) == CBN_SELCHANGE)
            ++clicks;
        if (LOWORD(wParam) == ComboId && HIWORD(wParam) == CBN_EDITCHANGE)
            ++changes;
        return 0;
    case WM_TIMER:
        LogStateIfChanged();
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
    logFile = fopen(commandLine, "w");
    if (!logFile)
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
    button = CreateWindowA("BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                           180, 20, 80, 24, window, (HMENU)(INT_PTR)ButtonId, instance, NULL);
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
    fclose(logFile);
    return 0;
}
