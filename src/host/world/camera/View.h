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

}  // namespace host
