// The fill a graphic item is drawn on, so that its text or lines can be inked to read there.
// Worked out from the window's description alone; the system's face colour is handed in.
#pragma once

#include "form_description.h"

namespace window {

// The item's own fill, else that of the rectangle it lies in, else the window's background.
colorcode::ColorValue FillBeneath(const ControlDescription &item,
                                  std::span<const ControlDescription> controls,
                                  const WindowDescription &window,
                                  colorcode::ColorValue systemFace);

} // namespace window
