// A Windows .ico holding the picture in several sizes, each a 16-colour (4 bits a pixel)
// device-independent bitmap with its transparency mask, as Windows shows icons up to 48 pixels.
#pragma once

#include "pixmap.h"

#include <cstdint>
#include <span>
#include <vector>

// The picture must have at most 16 palette entries; its transparent entry should be black, so
// that the colour bits leave the screen unchanged where the mask lets it show through.
std::vector<std::uint8_t> IcoFile(const Pixmap &picture, std::span<const int> sizes);
