// What the window must show after any sequence of user actions, worked out from the behaviour
// rules and the colour code alone: no widget is involved. Randomized tests compare the real window
// with it after every action.
#pragma once

#include "color_bands.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace window {

struct ListModel {
    colorcode::BandTable table;
    int position = -1;
    QString text{};
    bool textSelected = false; // the whole text is selected, so typing replaces it
    bool open = false;
    int highlight = -1; // the entry marked in the open list
    colorcode::ColorValue band = 0;
};

// A resistance as a pasted text gives it: mantissa × 10^power ohms, and the row of the tolerance
// it names in the five- and six-band tolerance list (-1 when it names none).
struct PastedResistance {
    int mantissa;
    int power;
    int tolerance = -1;
};

class WindowModel {
public:
    // A text field holds at most this many characters; typing and pasting stop there.
    static constexpr qsizetype MaxTextLength = 32767;
    // CB1 to CB6: the first and second digit, the multiplier, the tolerance, then the third digit
    // (five and six bands) and the temperature coefficient (six bands).
    static constexpr int ListCount = 6;
    static constexpr int FirstDigit = 0, SecondDigit = 1, Multiplier = 2, ToleranceList = 3,
                         ThirdDigit = 4, Coefficient = 5;

    WindowModel();

    const std::array<ListModel, ListCount> &Lists() const { return lists_; }
    bool Shown(int list) const;
    int BandCount() const { return bandCount_; }
    const QString &Value() const { return value_; }
    const QString &Tolerance() const { return tolerance_; }
    const QString &CoefficientLine() const { return coefficient_; } // shown with six bands
    int OpenList() const;                                           // -1 when every list is closed
    // The control with the keyboard: a list's index, or one of the buttons.
    static constexpr int OKButton = -1, EscButton = -2;
    int Focus() const { return focus_; }

    void ChooseWithMouse(int list, int row);
    void Open(int list);
    void Arrow(int list, int step);
    // The wheel over a list, open or closed, chooses nothing, and the window stays as it was.
    void Wheel() const {}
    void Type(int list, const QString &text, bool replacing);
    void Paste(int list, const QString &text);
    void Backspace(int list, int times);
    void Enter();
    void Escape();
    void Tab();
    void PressOK();
    // The lists set to the bands that show a pasted value, then OK; none changes nothing.
    void PasteValue(const std::optional<PastedResistance> &value);
    // "4 bandas", "5 bandas" or "6 bandas" chosen from the window's menu.
    void ChooseBandCount(int bandCount);

    // Whether a key press carrying this text inserts it into a text field.
    static bool TypingInserts(const QString &keyText);

private:
    void Select(int list, int position); // a choice: shows the entry and raises Click
    void Edit(int list, const QString &text);
    void MoveFocus(int control, bool byTab);
    void ClickIntoField(int list); // the cursor goes to the end of the text
    void ReachField(int list);
    void Insert(int list, const QString &insertion);
    std::vector<int> Digits() const; // the digit lists' positions, most significant first

    std::array<ListModel, ListCount> lists_;
    int bandCount_ = 4;
    QString value_, tolerance_, coefficient_;
    int focus_ = OKButton;
};

} // namespace window
