#include "announcement.h"

#include "native_form.h"
#include "shown_result.h"
#include "uia_notification.h"
#include "wide_text.h"

namespace window::win32 {

void ResultAnnouncement::BeforeOk() {
    panelBeforeOk_ = PanelText(form_);
}

// A second OK writes the same texts again, and an OK with no tolerance chosen writes nothing:
// neither says anything new. Nor does a panel that shows no value.
void ResultAnnouncement::AfterOk() {
    const std::string shown = PanelText(form_);
    if (shown == panelBeforeOk_ || !ShownValue(form_) || form_.Caption("Label8").empty())
        return;
    RaiseUiaNotification(form_.ControlWindow("OK"), Wide(shown));
}

} // namespace window::win32
