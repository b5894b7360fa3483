/* The reference of the Windows start-up benchmark (bench/run-windows): the least a plain Win32
   window of the program's client size does with the platform's own controls, one drop-down combo
   box and one push button, and the resistor's body filled where the program paints it. Built with
   PROGRAMS_CONTROLS, it has as many combo boxes and buttons as the program's window, at the
   program's places: the least the platform's controls of that window cost, without the program's
   own work (owner-drawn entries, fonts, names for screen readers). */

#include <windows.h>

enum { ClientWidth = 610, ClientHeight = 269 };
static const RECT Body = {64, 96, 64 + 185, 96 + 49};
static const COLORREF BodyColour = RGB(255, 224, 192);

#ifdef PROGRAMS_CONTROLS
static const int ListLefts[] = {16, 112, 208, 328};
static const int ButtonLefts[] = {344, 488};
#else
static const int ListLefts[] = {16};
static const int ButtonLefts[] = {344};
#endif

static void CreateControls(HWND window) {
    const HINSTANCE instance = GetModuleHandleW(NULL);
    for (size_t i = 0; i < sizeof ListLefts / sizeof *ListLefts; ++i) {
        HWND list =
            CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN,
                          ListLefts[i], 32, 81, 200, window, NULL, instance, NULL);
        SendMessageW(list, CB_ADDSTRING, 0, (LPARAM)L"negro");
        SendMessageW(list, CB_SETCURSEL, 0, 0);
    }
    for (size_t i = 0; i < sizeof ButtonLefts / sizeof *ButtonLefts; ++i)
        CreateWindowW(L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      ButtonLefts[i], 88, 121, 73, window, NULL, instance, NULL);
}

static void PaintBody(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HBRUSH brush = CreateSolidBrush(BodyColour);
    FillRect(dc, &Body, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
}

static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateControls(window);
        return 0;
    case WM_PAINT:
        PaintBody(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)previous;
    (void)commandLine;
    const WNDCLASSW windowClass = {.lpfnWndProc = WindowProcedure,
                                   .hInstance = instance,
                                   .hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                   .hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1),
                                   .lpszClassName = L"PlainWindow"};
    RegisterClassW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, ClientWidth, ClientHeight};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowW(L"PlainWindow", L"Plain window", style, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                NULL, NULL, instance, NULL);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return (int)message.wParam;
}
