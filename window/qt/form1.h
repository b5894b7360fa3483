// The program's one window on Qt: built from its description, with Form1's shared handlers wired
// to the lists' and buttons' signals, and the window's menu of Copiar, Pegar valor and the band
// counts.
#pragma once

#include "form1_handlers.h"
#include "form_controls.h"
#include "form_layouts.h"

#include <QWidget>

namespace window {

// The reading aids add help without changing what the window shows; Off leaves the window bare.
enum class ReadingAids { On, Off };

class Form1 : public QWidget, private FormControls {
    Q_OBJECT
public:
    explicit Form1(ReadingAids aids = ReadingAids::On);

    Form1Handlers &Handlers() { return handlers_; }
    const Form1Handlers &Handlers() const { return handlers_; }
    // The layout the window shows now.
    const FormLayout &Layout() const { return *layout_; }

signals:
    // A band took a colour, so what it tells screen readers changes.
    void BandPainted(const QString &band);
    // The window shows another band count's layout: lists and bands came, went or moved.
    void LayoutShown();
    // Words for screen readers to hear once, as a notification.
    void Announced(const QString &words);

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
    void Announce(std::string_view words) override;
    void Unload() override;
    std::string DecimalSeparator() const override;

    const FormLayout *layout_ = Form1Layout(4);
    Form1Handlers handlers_{*this};
};

} // namespace window
