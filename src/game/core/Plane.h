#pragma once

#include <glm/geometric.hpp>

#include "platform/Math.h"

namespace core {

/// The half of space on the side that `Normal` points to.
struct Plane {
  Plane(platform::Vector position, platform::Vector normal)
      : Normal(normal), Distance(glm::dot(position, normal)) {}

  /// A point on the plane itself is outside.
  [[nodiscard]] bool Contains(platform::Vector position) const {
    return glm::dot(Normal, position) - Distance > 0;
  }

  platform::Vector Normal;
  float Distance;
};

}  // namespace core
