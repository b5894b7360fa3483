#include "pixel_layout.h"

#include <algorithm>

namespace window::win32 {

namespace {

constexpr int TwipsPerInch = 1440;

} // namespace

int PixelsAt(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), TwipsPerInch);
}

RECT PixelBox(TwipRect box, UINT dpi) {
    return RECT{PixelsAt(box.left, dpi), PixelsAt(box.top, dpi),
                PixelsAt(box.left + box.width, dpi), PixelsAt(box.top + box.height, dpi)};
}

POINT PixelPoint(TwipPoint point, UINT dpi) {
    return POINT{PixelsAt(point.x, dpi), PixelsAt(point.y, dpi)};
}

int LineWidth(ControlKind line, UINT dpi) {
    const int logicalPixels = line == ControlKind::SolidLine ? 3 : 1;
    return std::max(1, PixelsAt(logicalPixels * TwipsPerPixel, dpi));
}

RECT ItemBox(const ControlDescription &item, UINT dpi) {
    if (!IsLine(item.kind))
        return PixelBox(item.box, dpi);
    const POINT from = PixelPoint(item.from, dpi), to = PixelPoint(item.to, dpi);
    const int width = LineWidth(item.kind, dpi);
    return RECT{std::min(from.x, to.x) - width, std::min(from.y, to.y) - width,
                std::max(from.x, to.x) + width, std::max(from.y, to.y) + width};
}

} // namespace window::win32
