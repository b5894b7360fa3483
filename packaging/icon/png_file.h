// A Pixmap as a PNG file: 4-bit palette colour, transparency from the palette's alpha, and the
// image data in stored (uncompressed) deflate blocks, which every PNG reader takes.
#pragma once

#include "pixmap.h"

#include <cstdint>
#include <vector>

// The picture must have at most 16 palette entries.
std::vector<std::uint8_t> PngFile(const Pixmap &picture);
