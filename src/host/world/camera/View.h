#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace host {

/// Where a camera is and what it looks at.
struct View {
  glm::vec3 Position{0};
  glm::vec3 Look{0, 0, 1};
  float FieldOfView = 55;
};

inline View Mix(const View& from, const View& to, float share) {
  return {glm::mix(from.Position, to.Position, share), glm::mix(from.Look, to.Look, share),
          std::lerp(from.FieldOfView, to.FieldOfView, share)};
}

/// The unit vector `yaw` radians to the left of +z and `pitch` above the level.
inline glm::vec3 Direction(float yaw, float pitch) {
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

}  // namespace host
