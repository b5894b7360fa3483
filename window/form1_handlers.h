// Form1's behaviour, written once for every front end: start-up fills and selects the lists, a
// choice paints its band, an edit previews the value, OK writes the result, SALIR unloads, the
// context menu's "4 bandas", "5 bandas" and "6 bandas" lay the window out for that many, and
// Pegar valor sets the lists to a pasted value. The handlers keep what the result panel and the
// bands show, so that the reading aids never read a label back.
#pragma once

#include "form_controls.h"
#include "form_description.h"
#include "shown_reading.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace window {

class Form1Handlers {
public:
    explicit Form1Handlers(FormControls &form) : form_(form) {}

    void Form_Initialize();

    void CB1_Click();
    void CB2_Click();
    void CB3_Click();
    void CB4_Click();
    void CB5_Click();
    void CB6_Click();
    void CB1_Change();
    void CB2_Change();
    void CB3_Change();
    void CB5_Change();
    void OK_Click();
    void Esc_Click();
    // One of the menu's band counts. Every list that stays keeps its choice; a choice that its
    // shorter table lacks (gold or silver multiplier, a precision tolerance, going back to four)
    // gives way to the list's start-up entry; a list the count adds starts at its first entry.
    void BandCount_Click(int bandCount);
    // Pegar valor with the clipboard's text: the window shows six bands for a temperature
    // coefficient and five for three significant digits, each list chooses as a user would, and OK
    // is pressed. A text the bands cannot show changes nothing: returns why, in one line.
    std::optional<std::string> PasteValue_Click(std::string_view text);

    // The count the window is laid out for: 4 from the start.
    int BandCount() const { return bandCount_; }
    // Whether the window's menu offers an entry now: Copiar while the panel shows a value, Pegar
    // valor while the clipboard holds text, every band count always. One not offered is greyed.
    bool Offers(const MenuEntry &entry, bool clipboardHoldsText) const;
    // What the result panel shows now.
    const ShownReading &Shown() const { return shown_; }
    // The row of its list's table that a band of the shown layout was last painted from; -1 for a
    // band that shows no row of its table.
    colorcode::ListPosition BandShows(std::string_view band) const;

    // For front ends that learn of an event by the control that raised it: runs that control's
    // handler, and nothing for a control that has none (CB4's Change, a label).
    void Click(std::string_view control);
    void Change(std::string_view control);

private:
    void PaintBandOf(std::string_view list);
    void ShowPanel();

    FormControls &form_;
    // What the window shows, as the handlers wrote it; nothing else outlives an event.
    int bandCount_ = 4;
    ShownReading shown_;
    std::map<std::string_view, colorcode::ListPosition> bandsShown_; // by band
};

} // namespace window
