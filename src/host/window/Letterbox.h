#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

namespace host {

/// The largest rectangle of whole pixels with the shape of `content` that fits, centred, in `screen`.
inline platform::Rect Letterbox(platform::Size content, platform::Size screen) {
  const double scale = std::min(screen.Width / content.Width, screen.Height / content.Height);
  const double width = std::max(1.0, std::round(content.Width * scale));
  const double height = std::max(1.0, std::round(content.Height * scale));
  return {std::floor((screen.Width - width) / 2), std::floor((screen.Height - height) / 2), width, height};
}

}  // namespace host
