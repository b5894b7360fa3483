#include "swatch_delegate.h"

#include "ink_contrast.h"
#include "qt_color.h"

#include <QPainter>
#include <QPixmap>

namespace window {

namespace {

QIcon Swatch(QColor color, QColor border, int size) {
    QPixmap swatch(size, size);
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(border);
    painter.drawRect(0, 0, size - 1, size - 1);
    // The highlighted entry shows the true colour too, not one tinted with the highlight.
    QIcon icon(swatch);
    icon.addPixmap(swatch, QIcon::Selected);
    return icon;
}

} // namespace

SwatchDelegate::SwatchDelegate(QList<QColor> swatches, QObject *parent)
    : QStyledItemDelegate(parent), swatches_(std::move(swatches)) {}

QColor SwatchDelegate::SwatchFor(int row) const {
    return row >= 0 && row < swatches_.size() ? swatches_[row] : QColor();
}

void SwatchDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor color = SwatchFor(index.row());
    if (!color.isValid())
        return;
    const int size = option->fontMetrics.ascent();
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(size, size);
    const QColor border =
        ToQColor(SwatchBorder(ToColorValue(option->palette.color(QPalette::Base)),
                              ToColorValue(option->palette.color(QPalette::Text))));
    option->icon = Swatch(color, border, size);
}

} // namespace window
