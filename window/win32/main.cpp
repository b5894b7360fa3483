// The program starts as the forms runtime starts a program: it creates Form1, shows it and runs
// the window's events until Form1 is unloaded.
#include "native_form.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    window::win32::NativeForm form(instance);
    form.Show(showCommand);
    return form.Run();
}
