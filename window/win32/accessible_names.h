// Names for screen readers of what the window paints: each list is named by its caption, and each
// band says which band it is and what it shows ("1era cifra: amari, 4"). They are static text
// windows of no size at their items' corners, which the system's accessibility proxies read and
// the screen never shows.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace window::win32 {

class NativeForm;

class AccessibleNames {
public:
    // The names are child windows of the form, and go with it.
    explicit AccessibleNames(NativeForm &form);

    // After the window took another band count's layout: the names of the lists and bands it
    // shows now, each at its item's corner and each list's just before it in the stacking order.
    void Rebuild();
    // After the layout moved (a new DPI): each name goes to the corner of the item it names.
    void Place();
    // After a band was painted: its name follows its colour.
    void NameBand(std::string_view band);

private:
    struct Name {
        HWND window;
        std::string_view item;
    };

    void Remove();

    NativeForm &form_;
    std::vector<Name> captions_;
    std::vector<Name> bands_; // in the order of the layout's bands
};

} // namespace window::win32
