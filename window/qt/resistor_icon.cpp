#include "resistor_icon.h"

#include "resistor_icon.xpm"

#include <QPixmap>

namespace window {

QIcon ResistorIcon() {
    const QPixmap picture(ResistorXpm);
    QIcon icon(picture);
    // Whole multiples of the pixels keep the larger renditions sharp.
    for (int scale : {2, 3, 4})
        icon.addPixmap(
            picture.scaled(picture.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation));
    return icon;
}

} // namespace window
