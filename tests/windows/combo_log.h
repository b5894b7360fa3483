/* What a drop-down list shows, as one line of JSON appended to a log whenever it changes: the
 * selected position, the field's text and selection, whether the field has the keyboard, whether
 * the list is open, how many times Click and Change were raised, and the screen rectangles a
 * driver clicks (the arrow, the field, the open list's first entry and every entry's height).
 * The platform's combo box and the real window are logged by this same code. */
#pragma once

#include <windows.h>

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ComboLog {
    FILE *file;
    char lastLine[1024];
} ComboLog;

/* Opens (and empties) the log file; false when it cannot be written. */
BOOL ComboLogOpen(ComboLog *log, const char *path);
/* Appends a line for the combo box when what it shows differs from the last line written. */
void ComboLogWriteIfChanged(ComboLog *log, HWND combo, int clicks, int changes);

#ifdef __cplusplus
}
#endif
