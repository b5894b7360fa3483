#include "uia_notification.h"

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace window::win32 {

namespace {

// From uiautomationcore.h of SDKs from 10.0.16299 on, which this compiler's headers predate.
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_MostRecent = 3 };

using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, NotificationKind,
                                                 NotificationProcessing, BSTR, BSTR);
using AllocString = BSTR(WINAPI *)(const OLECHAR *);
using FreeString = void(WINAPI *)(BSTR);

struct UiaFunctions {
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
    AllocString sysAllocString = nullptr;
    FreeString sysFreeString = nullptr;

    bool Complete() const {
        return hostProviderFromHwnd && raiseNotificationEvent && sysAllocString && sysFreeString;
    }
};

template <typename Function> Function Find(HMODULE library, const char *name) {
    if (!library)
        return nullptr;
    // Casting through void (*)() tells the compiler that the signature is known to be right.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// Only from the system's own folder, never from beside the program or the current folder.
HMODULE SystemLibrary(const wchar_t *name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

UiaFunctions Load() {
    const HMODULE uia = SystemLibrary(L"uiautomationcore.dll");
    const HMODULE automation = SystemLibrary(L"oleaut32.dll");
    return UiaFunctions{
        Find<HostProviderFromHwnd>(uia, "UiaHostProviderFromHwnd"),
        Find<RaiseNotificationEvent>(uia, "UiaRaiseNotificationEvent"),
        Find<AllocString>(automation, "SysAllocString"),
        Find<FreeString>(automation, "SysFreeString"),
    };
}

} // namespace

void RaiseUiaNotification(HWND source, std::wstring_view text) {
    // Loaded once; the libraries stay for the life of the program, as the system's own do.
    static const UiaFunctions uia = Load();
    if (!uia.Complete())
        return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(uia.hostProviderFromHwnd(source, &provider)) || !provider)
        return;
    const BSTR displayString = uia.sysAllocString(std::wstring(text).c_str());
    const BSTR activityId = uia.sysAllocString(L"ResistorCode.Result");
    uia.raiseNotificationEvent(provider, NotificationKind_ActionCompleted,
                               NotificationProcessing_MostRecent, displayString, activityId);
    uia.sysFreeString(activityId);
    uia.sysFreeString(displayString);
    provider->Release();
}

} // namespace window::win32
