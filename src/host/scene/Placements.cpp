/*
 * Builds rotations from angles and examines or cleans the 3x3 part of a placement, whose columns
 * are its axes.
 */
#include "host/scene/Placements.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace host {

glm::mat4 RotationFromDegrees(const glm::vec3& degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  // Each glm::rotate multiplies on the right, so the turn added last, about z, acts on a point
  // first.
  const auto yawed = glm::rotate(glm::mat4(1), angles.y, {0, 1, 0});
  return glm::rotate(glm::rotate(yawed, angles.x, {1, 0, 0}), angles.z, {0, 0, 1});
}

// Two mirrored axes cancel out and amount to a turn.
bool IsMirrored(const glm::mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Forward keeps its direction; side and up are rebuilt from cross products, which makes them
// perpendicular and right-handed.
glm::mat4 Unscaled(const glm::mat4& placement) {
  const glm::vec3 forward = glm::normalize(glm::vec3(placement[2]));
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(placement[1]), forward));
  return {glm::vec4(side, 0), glm::vec4(glm::cross(forward, side), 0), glm::vec4(forward, 0), placement[3]};
}

}  // namespace host
