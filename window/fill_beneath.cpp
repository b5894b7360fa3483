#include "fill_beneath.h"

namespace window {

namespace {

bool Contains(TwipRect outer, TwipRect inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

} // namespace

colorcode::ColorValue FillBeneath(const ControlDescription &item,
                                  std::span<const ControlDescription> controls,
                                  const WindowDescription &window,
                                  colorcode::ColorValue systemFace) {
    if (item.kind == ControlKind::Rectangle || item.fill == Fill::Color)
        return item.color;
    if (item.fill == Fill::SystemFace)
        return systemFace;
    // A line may cross a rectangle's edge; only texts lie wholly inside one.
    if (!IsLine(item.kind))
        for (const ControlDescription &under : controls)
            if (under.kind == ControlKind::Rectangle && Contains(under.box, item.box))
                return under.color;
    return window.background;
}

} // namespace window
