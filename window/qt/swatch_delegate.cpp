#include "swatch_delegate.h"

#include "readable_ink.h"

#include <QPainter>
#include <QPixmap>

namespace window {

namespace {

// A thin border keeps white, grey and silver visible on a light list, and black and brown on a
// dark one: dark grey where it stands apart from the list's background, else the list's text
// colour.
QColor BorderOn(QColor listBackground, QColor listText) {
    const QColor darkGrey(64, 64, 64);
    // Lines and shapes need 3:1 to be seen (WCAG's level for graphics).
    return ContrastRatio(darkGrey, listBackground) >= 3 ? darkGrey : listText;
}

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
    option->icon = Swatch(
        color,
        BorderOn(option->palette.color(QPalette::Base), option->palette.color(QPalette::Text)),
        size);
}

} // namespace window
