/* Prints what a screen reader reads of a window's child windows through the platform's
 * accessibility interface (oleacc): for each child, front to back in the z-order, its class, its
 * place (its client area's left,top in the window's client area) and its name, tab-separated, one
 * line in UTF-8 with a line break in a name written as \n; then the same of the shown windows it
 * owns (its tooltips). Usage: accessibility_probe.exe "WINDOW TITLE" */
#define COBJMACROS
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>
#include <stdio.h>

static void PrintUtf8(const WCHAR *text) {
    char utf8[1024];
    const char *c;
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) <= 0)
        return;
    for (c = utf8; *c; ++c)
        if (*c == '\n')
            fputs("\\n", stdout);
        else
            fputc(*c, stdout);
}

static void PrintAccessible(HWND window, HWND child) {
    WCHAR className[64] = L"";
    IAccessible *accessible = NULL;
    VARIANT self;
    BSTR name = NULL;
    POINT place = {0, 0};
    GetClassNameW(child, className, 64);
    MapWindowPoints(child, window, &place, 1);
    PrintUtf8(className);
    printf("\t%ld,%ld\t", place.x, place.y);
    /* A window that goes while the window lays itself out again has no name: an empty one. */
    if (SUCCEEDED(AccessibleObjectFromWindow(child, (DWORD)OBJID_CLIENT, &IID_IAccessible,
                                             (void **)&accessible))) {
        VariantInit(&self);
        V_VT(&self) = VT_I4;
        V_I4(&self) = CHILDID_SELF;
        IAccessible_get_accName(accessible, self, &name);
        PrintUtf8(name ? name : L"");
        SysFreeString(name);
        IAccessible_Release(accessible);
    }
    fputs("\n", stdout);
}

int main(int argc, char **argv) {
    WCHAR title[256];
    HWND window, child;
    if (argc != 2 || !MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title, 256))
        return 2;
    window = FindWindowW(NULL, title);
    if (!window)
        return 1;
    CoInitialize(NULL);
    for (child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        PrintAccessible(window, child);
    for (child = GetWindow(window, GW_HWNDFIRST); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindow(child, GW_OWNER) == window && IsWindowVisible(child))
            PrintAccessible(window, child);
    CoUninitialize();
    return 0;
}
