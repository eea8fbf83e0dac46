#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace host {

/// The camera as the passes need it.
struct Eye {
  glm::vec3 Position;
  /// The view without its translation.
  glm::mat4 Rotation;
  glm::mat4 Projection;
};

}  // namespace host
