/* Prints what a screen reader reads of a window's child windows through the platform's
 * accessibility interface (oleacc): for each child, front to back in the z-order, its class, its
 * role and its name, tab-separated, one line in UTF-8.
 * Usage: accessibility_probe.exe "WINDOW TITLE" */
#define COBJMACROS
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>
#include <stdio.h>

static void PrintUtf8(const WCHAR *text) {
    char utf8[1024];
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) > 0)
        fputs(utf8, stdout);
}

static void PrintChild(HWND child) {
    WCHAR className[64] = L"";
    IAccessible *accessible = NULL;
    VARIANT self, role;
    BSTR name = NULL;
    GetClassNameW(child, className, 64);
    PrintUtf8(className);
    if (SUCCEEDED(AccessibleObjectFromWindow(child, (DWORD)OBJID_CLIENT, &IID_IAccessible,
                                             (void **)&accessible))) {
        VariantInit(&self);
        V_VT(&self) = VT_I4;
        V_I4(&self) = CHILDID_SELF;
        VariantInit(&role);
        IAccessible_get_accRole(accessible, self, &role);
        IAccessible_get_accName(accessible, self, &name);
        printf("\t%ld\t", V_VT(&role) == VT_I4 ? (long)V_I4(&role) : -1L);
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
        PrintChild(child);
    CoUninitialize();
    return 0;
}
