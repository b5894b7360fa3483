// Draws an entry of an open list with a small swatch of its band colour before its text.
// The colours are given by row; a row without one is drawn as usual.
#pragma once

#include <QColor>
#include <QList>
#include <QStyledItemDelegate>

namespace window {

class SwatchDelegate : public QStyledItemDelegate {
public:
    SwatchDelegate(QList<QColor> swatches, QObject *parent);

    QColor SwatchFor(int row) const;
    // For a list refilled from another table.
    void SetSwatches(QList<QColor> swatches) { swatches_ = std::move(swatches); }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QList<QColor> swatches_;
};

} // namespace window
