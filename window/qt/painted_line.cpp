#include "painted_line.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace window {

PaintedLine::PaintedLine(QPoint from, QPoint to, int width, Qt::PenStyle style, QWidget *parent)
    : QWidget(parent), from_(from), to_(to), width_(width), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The widget covers the stroke and its width on every side.
    const QRect ends(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    setGeometry(ends.adjusted(-width, -width, width, width));
}

void PaintedLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), width_, style_, Qt::FlatCap));
    painter.drawLine(from_ - pos(), to_ - pos());
}

} // namespace window
