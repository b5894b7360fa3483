#include "painted_rectangle.h"

#include <QPainter>

namespace window {

PaintedRectangle::PaintedRectangle(QColor fill, QWidget *parent) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PaintedRectangle::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    // A one-pixel pen centred half a pixel inside the edge covers exactly the outermost pixels,
    // and scales with the screen like everything else.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace window
