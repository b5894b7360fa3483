// Writes the program's icon, drawn once in resistor_icon.xpm, in the forms desktops install:
// PNG files for the hicolor theme and a Windows .ico of 16-colour renditions.
// Usage: icon_renditions OUTPUT_DIRECTORY

#include "resistor_icon.xpm"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRgb>

#include <cstdio>

namespace {

// Each of these sizes is saved as a PNG in its own NxN folder.
constexpr int Sizes[] = {16, 32, 48, 64};
// Windows shows .ico renditions up to 48 pixels in 16 colours; larger ones come from the PNGs.
constexpr int IcoSizes[] = {16, 32, 48};

QImage Rendition(const QImage &picture, int size) {
    // Whole multiples of the pixels keep every rendition sharp and within the same 16 colours.
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QList<QRgb> PaletteOf(const QImage &image) {
    // Colours are collected in the order first met while scanning rows from the top, with alpha
    // dropped, and transparent pixels are left out. Taken from the full picture, this single list
    // supplies both main's 16-colour check and the palette indices shared by every .ico rendition.
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 &&
                !palette.contains(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))))
                palette.append(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    return palette;
}

int RowBytes(int bits) {
    // Rows are padded to whole 32-bit words. At 16 pixels, the 64 colour bits give 8 bytes and the
    // 16 mask bits give 4 bytes.
    return (bits + 31) / 32 * 4;
}

// One 4-bit device-independent bitmap as an .ico holds it: header, 16-colour palette, colour
// rows and transparency mask, both bottom-up.
QByteArray FourBitBitmap(const QImage &image, const QList<QRgb> &palette) {
    const int size = image.width();
    const int colourRow = RowBytes(size * 4), maskRow = RowBytes(size);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The header is 40 bytes. Its height is doubled because it counts the colour rows plus the
    // mask rows, and the image size is (colourRow+maskRow)*size; for 32 pixels that is
    // (16+4)*32=640.
    out << quint32(40) << qint32(size) << qint32(size * 2) << quint16(1) << quint16(4) << quint32(0)
        << quint32((colourRow + maskRow) * size) << qint32(0) << qint32(0) << quint32(16)
        << quint32(0);
    for (int i = 0; i < 16; ++i) {
        // Unused slots up to 16 are black. Each entry is written as blue, green, red and a zero
        // byte.
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Transparent pixels take index 0 and rely on their mask bit.
            const int index =
                qAlpha(pixel) == 0
                    ? 0
                    : int(palette.indexOf(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))));
            // An even x fills the high half of the byte and an odd x the low half.
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
    return bytes;
}

QByteArray Ico(const QImage &picture) {
    const QList<QRgb> palette = PaletteOf(picture);
    QList<QByteArray> bitmaps;
    for (int size : IcoSizes)
        bitmaps.append(FourBitBitmap(Rendition(picture, size), palette));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The icon header holds reserved 0, type 1 for an icon, and the image count.
    out << quint16(0) << quint16(1) << quint16(bitmaps.size());
    // The image data start after the 6-byte header and one 16-byte entry per image; three sizes
    // give an offset of 54.
    quint32 offset = 6 + 16 * quint32(bitmaps.size());
    for (int i = 0; i < bitmaps.size(); ++i) {
        out << quint8(IcoSizes[i]) << quint8(IcoSizes[i]) << quint8(16) << quint8(0) << quint16(1)
            << quint16(4) << quint32(bitmaps[i].size()) << offset;
        // Each offset advances by the previous bitmap's size, which matches the order the bitmaps
        // are written below.
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out.writeRawData(bitmap.constData(), int(bitmap.size()));
    return bytes;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QImage picture(ResistorXpm);
    // When the colour count is over 16, the program exits with 1 before writing any file.
    if (PaletteOf(picture).size() > 16) {
        std::fprintf(stderr, "the icon has more than 16 colours\n");
        return 1;
    }
    for (int size : Sizes) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        output.mkpath(folder);
        // save chooses PNG from the file suffix. A failed save exits with 1 and prints nothing.
        if (!Rendition(picture, size).save(output.filePath(folder + "/resistor-code.png")))
            return 1;
    }
    QFile ico(output.filePath("resistor-code.ico"));
    // QFile::write returns -1 on failure, and that also ends the program with 1.
    if (!ico.open(QIODevice::WriteOnly) || ico.write(Ico(picture)) < 0)
        return 1;
    return 0;
}
