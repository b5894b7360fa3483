/* One line of JSON for what a combo box shows; see combo_log.h. */
#include "combo_log.h"

#include <string.h>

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

/* Markers handled by this thread: the key-up of each Pause, the last message a marker sends. */
static int markers;

static LRESULT CALLBACK TakeOutMarkers(int code, WPARAM removal, LPARAM lParam) {
    MSG *message = (MSG *)lParam;
    const BOOL pause = (message->message == WM_KEYDOWN || message->message == WM_KEYUP) &&
                       message->wParam == VK_PAUSE;
    if (code == HC_ACTION && pause) {
        if (removal == PM_REMOVE && message->message == WM_KEYUP)
            ++markers;
        message->message = WM_NULL;
    }
    return CallNextHookEx(NULL, code, removal, lParam);
}

BOOL ComboLogOpen(ComboLog *log, const char *path) {
    log->file = fopen(path, "w");
    log->lastLine[0] = '\0';
    SetWindowsHookExA(WH_GETMESSAGE, TakeOutMarkers, NULL, GetCurrentThreadId());
    return log->file != NULL;
}

void ComboLogWriteIfChanged(ComboLog *log, HWND combo, int clicks, int changes) {
    COMBOBOXINFO info = {0};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    char text[256], quoted[600], line[1024];
    GetWindowTextA(combo, text, sizeof text);
    JsonString(quoted, sizeof quoted, text);
    DWORD start = 0, end = 0;
    SendMessageA(info.hwndItem, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    const BOOL open = (BOOL)SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0);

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
             "\"field\": [%ld, %ld, %ld, %ld], \"list\": [%ld, %ld, %ld], \"row_height\": %d, "
             "\"markers\": %d}",
             (int)SendMessageA(combo, CB_GETCURSEL, 0, 0), quoted, start, end,
             GetFocus() == info.hwndItem ? "true" : "false", open ? "true" : "false", clicks,
             changes, arrow.left, arrow.top, arrow.right, arrow.bottom, field.left, field.top,
             field.right, field.bottom, list.left, list.top, list.right, rowHeight, markers);
    if (strcmp(line, log->lastLine) == 0)
        return;
    strcpy(log->lastLine, line);
    fprintf(log->file, "%s\n", line);
    fflush(log->file);
}
