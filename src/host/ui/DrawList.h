#pragma once

#include <vector>

#include "host/ui/tree/Geometry.h"

namespace host::ui {

class Node;

/// An item as it is to be drawn. Lengths are virtual units on the screen.
struct DrawItem {
  const Node* Item = nullptr;
  platform::Rect Area;
  /// The item's colour times all that reaches it from above, without its tint.
  platform::Color Color;
  /// Applies to `Area`, not to `Clip`.
  Turn Rotation;
  platform::Rect Clip;
};

enum class DrawFilter {
  All,
  /// What is on its way to transparent. The rest of a replaced layout has its double in the new one.
  FadingOut
};

/// Appends the items of a layer that leave a mark on the screen, from back to front.
void CollectDrawItems(const Node& layer, DrawFilter filter, std::vector<DrawItem>& items);

[[nodiscard]] inline platform::Color operator*(platform::Color a, platform::Color b) {
  return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

}  // namespace host::ui
