#include "swatch_delegate.h"

#include <QPainter>
#include <QPixmap>

namespace window {

namespace {

// A thin dark border keeps white, grey and silver visible on a light list.
QIcon Swatch(QColor color, int size) {
    QPixmap swatch(size, size);
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(QColor(64, 64, 64));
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
    option->icon = Swatch(color, size);
}

} // namespace window
