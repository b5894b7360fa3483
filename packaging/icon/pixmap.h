// A picture of at most a few colours as the icon is drawn: a palette and, for every pixel, an
// index into it. Read from an XPM array of strings; "None" is a fully transparent black entry.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct PaletteColour {
    std::uint8_t red, green, blue, alpha;
};

struct Pixmap {
    int width = 0, height = 0;
    std::vector<PaletteColour> palette;
    std::vector<std::uint8_t> pixels; // palette indices, row by row from the top

    std::uint8_t At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// Throws std::runtime_error, naming the line, when the array is not an XPM this reader knows:
// one-key "c" colours written as "#RRGGBB" or "None".
Pixmap PixmapFromXpm(std::span<const char *const> lines);

// The picture at size × size by nearest neighbour: whole multiples stay sharp and keep the
// palette, which is what both the hicolor PNGs and the 16-colour .ico renditions need.
Pixmap Scaled(const Pixmap &picture, int size);
