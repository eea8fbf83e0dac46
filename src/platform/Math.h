#pragma once

#include <glm/mat4x3.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// World space: y is up and ten units are a metre.
using Vector = glm::vec3;

/// A placement in the world. The columns are the side, up and forward axes, then the position.
using Matrix = glm::mat4x3;

}  // namespace platform
