#pragma once

#include <optional>

#include "game/core/Arithmetic.h"

namespace menu {

/// The first enabled widget from position `start` on, going round in steps of `direction`.
std::optional<int> FindEnabled(const auto& widgets, int start, int direction) {
  const int count = static_cast<int>(widgets.size());
  for (int step = 0; step < count; ++step) {
    const int position = core::Mod(start + step * direction, count);
    if (widgets[position]->Enabled) {
      return position;
    }
  }
  return std::nullopt;
}

}  // namespace menu
