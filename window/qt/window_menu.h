// The window's menu on Qt, from its shared description: Copiar, Pegar valor and the band counts,
// each with its access key and shortcut, the shown band count checked. Its shortcuts work
// wherever the keyboard is in the window but in a list's text field, which keeps its own.
#pragma once

#include <QPoint>

namespace window {

class Form1;

// The window's actions, one for each entry of the menu.
void AddWindowMenu(Form1 &form);

void PopUpWindowMenu(Form1 &form, QPoint globalPos);

} // namespace window
