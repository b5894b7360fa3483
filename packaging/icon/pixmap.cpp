/*
 * Parses an XPM array of strings into a Pixmap and scales it to a square size. PixmapFromXpm reads
 * the header, then one colour line per palette entry, recording which pixel characters stand for
 * which palette index, then resolves each pixel row through that map into indices. Any malformed
 * input ends in Refuse, which throws std::runtime_error naming the line. Scaled samples by nearest
 * neighbour and keeps the palette unchanged.
 */
#include "pixmap.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Refuse(std::size_t line, const std::string &why) {
    throw std::runtime_error("XPM line " + std::to_string(line + 1) + ": " + why);
}

PaletteColour ColourNamed(const std::string &value, std::size_t line) {
    // Both spellings become transparent black with alpha 0; the .ico mask and the PNG tRNS chunk
    // are built from that alpha.
    if (value == "None" || value == "none")
        return {0, 0, 0, 0};
    if (value.size() != 7 || value[0] != '#')
        Refuse(line, "colour '" + value + "' is neither #RRGGBB nor None");
    const auto channel = [&](int at) {
        // Each channel is two hex digits read in base 16, so "#FF8000" gives red 255, green 128
        // and blue 0.
        return std::uint8_t(std::stoi(value.substr(std::size_t(at), 2), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5), 255};
}

// A colour line: the pixel's characters, then key and value pairs, of which "c" is the colour.
PaletteColour ColourOfLine(const std::string &rest, std::size_t line) {
    std::istringstream words(rest);
    std::string key, value;
    // Keys are read in pairs, and any pair whose key is not "c" is skipped.
    while (words >> key >> value)
        if (key == "c")
            return ColourNamed(value, line);
    Refuse(line, "no 'c' colour");
}

} // namespace

Pixmap PixmapFromXpm(std::span<const char *const> lines) {
    if (lines.empty())
        Refuse(0, "no header");
    int colours = 0, charsPerPixel = 0;
    Pixmap picture;
    std::istringstream header(lines[0]);
    if (!(header >> picture.width >> picture.height >> colours >> charsPerPixel) ||
        picture.width <= 0 || picture.height <= 0 || colours <= 0 || colours > 256 ||
        charsPerPixel <= 0)
        Refuse(0, "header is not 'width height colours characters-per-pixel'");
    const std::size_t cpp = std::size_t(charsPerPixel);
    // There must be exactly one header line, the colour lines and the pixel rows; for a 16-high
    // picture with 5 colours, that is 22 lines.
    if (lines.size() != 1 + std::size_t(colours) + std::size_t(picture.height))
        Refuse(lines.size() - 1, "line count does not match the header");

    std::map<std::string, std::uint8_t> indexOf;
    for (std::size_t line = 1; line <= std::size_t(colours); ++line) {
        const std::string text = lines[line];
        if (text.size() <= cpp)
            Refuse(line, "colour line too short");
        // The key is the first cpp characters, and the index is the entry's position in the
        // palette. Because colours is at most 256, every index fits in a byte.
        indexOf[text.substr(0, cpp)] = std::uint8_t(picture.palette.size());
        picture.palette.push_back(ColourOfLine(text.substr(cpp), line));
    }

    for (std::size_t line = 1 + std::size_t(colours); line < lines.size(); ++line) {
        const std::string row = lines[line];
        if (row.size() != cpp * std::size_t(picture.width))
            Refuse(line, "row width does not match the header");
        for (std::size_t at = 0; at < row.size(); at += cpp) {
            const auto found = indexOf.find(row.substr(at, cpp));
            if (found == indexOf.end())
                Refuse(line, "pixel '" + row.substr(at, cpp) + "' has no colour");
            picture.pixels.push_back(found->second);
        }
    }
    return picture;
}

Pixmap Scaled(const Pixmap &picture, int size) {
    // Source coordinates are rounded down. For a 16-pixel picture scaled to 48, x=47 samples
    // 47*16/48=15, so each source pixel becomes a 3×3 block.
    Pixmap scaled{size, size, picture.palette, {}};
    scaled.pixels.reserve(std::size_t(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            scaled.pixels.push_back(
                picture.At(x * picture.width / size, y * picture.height / size));
    return scaled;
}
