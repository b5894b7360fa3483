// Pasting a resistance into the window: the lists are set to the bands that show it, as a user's
// choices set them, five bands shown for three significant digits, and the result panel shows
// the reading as OK does.
#pragma once

class QWidget;

namespace window {

// Gives the window Ctrl+V wherever the keyboard is not in a list's text field, as the window's
// action "Pegar valor", which its context menu shows. A text the bands cannot show changes
// nothing; a tooltip at the result panel says why.
void AddValuePaste(QWidget &form);

} // namespace window
