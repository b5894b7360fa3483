// Where a list shows its text: an entry shows whole only if it fits there.
#pragma once

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace window {

inline QRect TextField(const QComboBox &list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = true;
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        &list);
}

} // namespace window
