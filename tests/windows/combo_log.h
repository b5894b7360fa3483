/* What a drop-down list shows, as one line of JSON appended to a log: the selected position, the
 * field's text and selection, whether the field has the keyboard, whether the list is open, how
 * many times Click and Change were raised, the screen rectangles a driver clicks (the arrow, the
 * field, the open list's first entry and every entry's height), and how many markers the program
 * has handled. The platform's combo box and the real window are logged by this same code.
 *
 * A marker is the Pause key, which a driver presses after each input it sends. The program never
 * sees it: the key is taken out of the thread's messages as they are retrieved. Input reaches the
 * thread in the order it was sent, so once the marker is retrieved, everything sent before it has
 * been handled; the next line written (at the next poll, which comes only when no message is
 * waiting) carries the new count. A driver waits for that line instead of guessing from a quiet
 * log that the program is done. */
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

/* Opens (and empties) the log file and starts counting the markers of the calling thread; false
 * when the file cannot be written. */
BOOL ComboLogOpen(ComboLog *log, const char *path);
/* Appends a line for the combo box when what it shows, or the count of markers handled, differs
 * from the last line written. */
void ComboLogWriteIfChanged(ComboLog *log, HWND combo, int clicks, int changes);

#ifdef __cplusplus
}
#endif
