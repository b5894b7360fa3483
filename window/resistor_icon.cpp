#include "resistor_icon.h"

#include <QPixmap>

namespace window {

namespace {

// A blue body with the bands of 4.7 kΩ ± 5 % (yellow, violet, red, gold), drawn with colours
// of the standard 16-colour palette.
const char *const ResistorXpm[] = {
    "16 16 8 1",        ". c None",         "# c #000000",      "b c #00FFFF",
    "y c #FFFF00",      "v c #800080",      "r c #FF0000",      "g c #808000",
    "l c #808080",      "................", "................", "................",
    "................", "..############..", "..#bybvbrbbgb#..", "..#bybvbrbbgb#..",
    "ll#bybvbrbbgb#ll", "ll#bybvbrbbgb#ll", "..#bybvbrbbgb#..", "..#bybvbrbbgb#..",
    "..############..", "................", "................", "................",
    "................",
};

} // namespace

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
