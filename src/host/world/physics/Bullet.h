#pragma once

#include <LinearMath/btTransform.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace host {

// The world counts in its own units and Bullet in metres; these convert lengths, speeds and placements.

constexpr float UnitsPerMetre = 10;

inline btVector3 ToMetres(const glm::vec3& units) {
  return btVector3(units.x, units.y, units.z) / UnitsPerMetre;
}

inline glm::vec3 ToUnits(const btVector3& metres) {
  return glm::vec3(metres.x(), metres.y(), metres.z()) * UnitsPerMetre;
}

/// `placement` must be rigid.
inline btTransform ToMetres(const glm::mat4& placement) {
  btTransform transform;
  transform.setFromOpenGLMatrix(glm::value_ptr(placement));
  transform.getOrigin() /= UnitsPerMetre;
  return transform;
}

inline glm::mat4 ToUnits(const btTransform& transform) {
  glm::mat4 placement;
  transform.getOpenGLMatrix(glm::value_ptr(placement));
  placement[3] = glm::vec4(ToUnits(transform.getOrigin()), 1);
  return placement;
}

}  // namespace host
