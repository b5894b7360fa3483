// A straight line drawn in the window-text colour, solid or dotted, between two points of its
// parent. Takes no focus and no mouse; everything around the stroke shows what lies beneath.
#pragma once

#include <QPoint>
#include <QWidget>

namespace window {

class PaintedLine : public QWidget {
public:
    PaintedLine(QPoint from, QPoint to, int width, Qt::PenStyle style, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_; // in the parent's coordinates
    int width_;
    Qt::PenStyle style_;
};

} // namespace window
