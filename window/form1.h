// The program's one window: built from its description, filled at start-up, and the handlers
// that recolour the bands and write the value and tolerance. Handlers keep nothing between events.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace window {

class DropDownList;

// The reading aids add help without changing what the window shows; Off leaves the window bare.
enum class ReadingAids { On, Off };

class Form1 : public QWidget {
public:
    explicit Form1(ReadingAids aids = ReadingAids::On);

private:
    void Form_Initialize();

    void CB1_Click();
    void CB2_Click();
    void CB3_Click();
    void CB4_Click();
    void CB1_Change();
    void CB2_Change();
    void CB3_Change();
    void OK_Click();
    void Esc_Click();

    // The controls the handlers read and write, owned by the window as its children.
    DropDownList *CB1, *CB2, *CB3, *CB4;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label6, *Label8;
    QPushButton *OK, *Esc;
};

} // namespace window
