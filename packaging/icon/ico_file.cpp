#include "ico_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLittleEndian(Bytes &out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Bitmap rows are padded to whole 32-bit words.
std::size_t RowBytes(int bits) {
    return std::size_t((bits + 31) / 32 * 4);
}

// Header (its height counts the colour rows and the mask rows), a 16-entry palette, then the
// colour rows and the mask rows, both bottom-up.
Bytes FourBitBitmap(const Pixmap &image) {
    const int size = image.width;
    const std::size_t colourRow = RowBytes(size * 4), maskRow = RowBytes(size);
    Bytes out;
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, std::uint32_t(size), 4);
    PutLittleEndian(out, std::uint32_t(size * 2), 4);
    PutLittleEndian(out, 1, 2); // planes
    PutLittleEndian(out, 4, 2); // bits a pixel
    PutLittleEndian(out, 0, 4); // no compression
    PutLittleEndian(out, std::uint32_t((colourRow + maskRow) * std::size_t(size)), 4);
    PutLittleEndian(out, 0, 4);  // horizontal resolution
    PutLittleEndian(out, 0, 4);  // vertical resolution
    PutLittleEndian(out, 16, 4); // colours used
    PutLittleEndian(out, 0, 4);  // colours important: all
    for (std::size_t i = 0; i < 16; ++i) {
        const PaletteColour c = i < image.palette.size() ? image.palette[i] : PaletteColour{};
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(colourRow, 0);
        for (int x = 0; x < size; ++x)
            row[std::size_t(x / 2)] |= std::uint8_t(image.At(x, y) << (x % 2 == 0 ? 4 : 0));
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(maskRow, 0);
        for (int x = 0; x < size; ++x)
            if (image.palette[image.At(x, y)].alpha == 0)
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> IcoFile(const Pixmap &picture, std::span<const int> sizes) {
    std::vector<Bytes> bitmaps;
    for (int size : sizes)
        bitmaps.push_back(FourBitBitmap(Scaled(picture, size)));

    Bytes ico;
    PutLittleEndian(ico, 0, 2); // reserved
    PutLittleEndian(ico, 1, 2); // an icon, not a cursor
    PutLittleEndian(ico, std::uint32_t(bitmaps.size()), 2);
    std::uint32_t offset = std::uint32_t(6 + 16 * bitmaps.size());
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        ico.push_back(std::uint8_t(sizes[i])); // width
        ico.push_back(std::uint8_t(sizes[i])); // height
        ico.push_back(16);                     // colours
        ico.push_back(0);                      // reserved
        PutLittleEndian(ico, 1, 2);            // planes
        PutLittleEndian(ico, 4, 2);            // bits a pixel
        PutLittleEndian(ico, std::uint32_t(bitmaps[i].size()), 4);
        PutLittleEndian(ico, offset, 4);
        offset += std::uint32_t(bitmaps[i].size());
    }
    for (const Bytes &bitmap : bitmaps)
        ico.insert(ico.end(), bitmap.begin(), bitmap.end());
    return ico;
}
