#pragma once

#include <algorithm>

#include "platform/Geometry.h"

namespace host {

/// The virtual screen, centred in the window as large as it fits.
struct Viewport {
  platform::Size Window{1024, 576};
  platform::Size Virtual{1024, 576};

  /// Pixels to a virtual unit.
  [[nodiscard]] double Scale() const {
    return std::min(Window.Width / Virtual.Width, Window.Height / Virtual.Height);
  }

  [[nodiscard]] platform::Point ToWindow(platform::Point point) const {
    return {(point.X - Virtual.Width / 2) * Scale() + Window.Width / 2,
            (point.Y - Virtual.Height / 2) * Scale() + Window.Height / 2};
  }

  [[nodiscard]] platform::Point ToVirtual(platform::Point pixel) const {
    return {(pixel.X - Window.Width / 2) / Scale() + Virtual.Width / 2,
            (pixel.Y - Window.Height / 2) / Scale() + Virtual.Height / 2};
  }
};

}  // namespace host
