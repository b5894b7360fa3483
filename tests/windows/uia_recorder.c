/* A recording stand-in for the system's uiautomationcore.dll, for the announcement test: it
 * exports the two functions the program looks up to raise a notification, and appends each
 * notification to the file that UIA_RECORDER_LOG names, one line in UTF-8: the window text of the
 * element it was raised on, a tab, and the text a screen reader would speak. */
#include <windows.h>

#include <ole2.h>
#include <uiautomationcore.h>

/* The element of a window, as the system's host provider stands for it. */
typedef struct {
    IRawElementProviderSimple iface;
    LONG references;
    HWND window;
} HostProvider;

static HRESULT WINAPI QueryInterface(IRawElementProviderSimple *self, REFIID iid, void **object) {
    if (IsEqualIID(iid, &IID_IUnknown) || IsEqualIID(iid, &IID_IRawElementProviderSimple)) {
        self->lpVtbl->AddRef(self);
        *object = self;
        return S_OK;
    }
    *object = NULL;
    return E_NOINTERFACE;
}

static ULONG WINAPI AddRef(IRawElementProviderSimple *self) {
    return (ULONG)InterlockedIncrement(&((HostProvider *)self)->references);
}

static ULONG WINAPI Release(IRawElementProviderSimple *self) {
    const LONG left = InterlockedDecrement(&((HostProvider *)self)->references);
    if (left == 0)
        HeapFree(GetProcessHeap(), 0, self);
    return (ULONG)left;
}

static HRESULT WINAPI GetProviderOptions(IRawElementProviderSimple *self,
                                         enum ProviderOptions *options) {
    (void)self;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

static HRESULT WINAPI GetPatternProvider(IRawElementProviderSimple *self, PATTERNID pattern,
                                         IUnknown **provider) {
    (void)self;
    (void)pattern;
    *provider = NULL;
    return S_OK;
}

static HRESULT WINAPI GetPropertyValue(IRawElementProviderSimple *self, PROPERTYID property,
                                       VARIANT *value) {
    (void)self;
    (void)property;
    VariantInit(value);
    return S_OK;
}

static HRESULT WINAPI GetHostRawElementProvider(IRawElementProviderSimple *self,
                                                IRawElementProviderSimple **host) {
    (void)self;
    *host = NULL;
    return S_OK;
}

static IRawElementProviderSimpleVtbl HostProviderMethods = {
    QueryInterface,
    AddRef,
    Release,
    GetProviderOptions,
    GetPatternProvider,
    GetPropertyValue,
    GetHostRawElementProvider,
};

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider) {
    HostProvider *host = HeapAlloc(GetProcessHeap(), 0, sizeof *host);
    if (!host)
        return E_OUTOFMEMORY;
    host->iface.lpVtbl = &HostProviderMethods;
    host->references = 1;
    host->window = window;
    *provider = &host->iface;
    return S_OK;
}

static void AppendUtf8(HANDLE file, const WCHAR *text) {
    char utf8[1024];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    DWORD written = 0;
    if (size > 1)
        WriteFile(file, utf8, (DWORD)size - 1, &written, NULL);
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int kind, int processing,
                              BSTR displayString, BSTR activityId) {
    WCHAR path[MAX_PATH];
    WCHAR source[256] = L"";
    (void)kind;
    (void)processing;
    (void)activityId;
    if (!provider || provider->lpVtbl != &HostProviderMethods)
        return E_INVALIDARG;
    if (!GetEnvironmentVariableW(L"UIA_RECORDER_LOG", path, MAX_PATH))
        return S_OK;
    GetWindowTextW(((HostProvider *)provider)->window, source, 256);
    const HANDLE log = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, NULL);
    if (log == INVALID_HANDLE_VALUE)
        return S_OK;
    AppendUtf8(log, source);
    AppendUtf8(log, L"\t");
    AppendUtf8(log, displayString ? displayString : L"");
    AppendUtf8(log, L"\n");
    CloseHandle(log);
    return S_OK;
}
