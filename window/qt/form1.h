// The program's one window on Qt: built from its description, with Form1's shared handlers wired
// to the lists' and buttons' signals, and a context menu that offers the band counts beside the
// reading aids' commands.
#pragma once

#include "form1_handlers.h"
#include "form_controls.h"
#include "form_description.h"

#include <QWidget>

namespace window {

// The reading aids add help without changing what the window shows; Off leaves the window bare.
enum class ReadingAids { On, Off };

class Form1 : public QWidget, private FormControls {
public:
    explicit Form1(ReadingAids aids = ReadingAids::On);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Wire(const ControlDescription &control);
    bool OnListOrButton(QPoint at) const;

    void ShowLayout(int bandCount) override;
    void AddItem(std::string_view list, std::string_view text) override;
    void ClearList(std::string_view list) override;
    colorcode::ListPosition ListIndex(std::string_view list) const override;
    void SetListIndex(std::string_view list, colorcode::ListPosition position) override;
    void SetCaption(std::string_view label, std::string_view text) override;
    void SetBackColor(std::string_view label, colorcode::ColorValue color) override;
    void Unload() override;
    std::string DecimalSeparator() const override;

    Form1Handlers handlers_{*this};
};

} // namespace window
