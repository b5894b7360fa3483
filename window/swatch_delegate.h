// Draws an entry of an open list with a small swatch of its band colour before its text.
// The colour comes from the entry's SwatchRole data; an entry without one is drawn as usual.
#pragma once

#include <QStyledItemDelegate>

namespace window {

class SwatchDelegate : public QStyledItemDelegate {
public:
    static constexpr int SwatchRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace window
