// A filled rectangle with a one-pixel border in the window-text colour: the white panels.
// Takes no focus and no mouse.
#pragma once

#include <QColor>
#include <QWidget>

namespace window {

class PaintedRectangle : public QWidget {
public:
    PaintedRectangle(QColor fill, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
};

} // namespace window
