// After an OK that changed what the result panel shows, screen readers hear the result once, in
// the panel's words ("R =  4700 Ω ± 5 %"); the keyboard stays on OK.
#pragma once

#include <string>

namespace window::win32 {

class NativeForm;

class ResultAnnouncement {
public:
    explicit ResultAnnouncement(NativeForm &form) : form_(form) {}

    // Around OK's own handler: before it writes the panel, and after.
    void BeforeOk();
    void AfterOk();

private:
    NativeForm &form_;
    std::string panelBeforeOk_;
};

} // namespace window::win32
