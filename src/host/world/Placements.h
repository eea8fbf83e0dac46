#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace host {

constexpr glm::vec3 Up{0, 1, 0};

inline glm::vec3 Moved(const glm::mat4& transform, const glm::vec3& point) {
  return transform * glm::vec4(point, 1);
}

/// The share of a gap that closes in that time at that rate.
inline float Ease(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// The placement between those of two ticks. They differ so little that a plain mix will do.
inline glm::mat4 Between(const glm::mat4& before, const glm::mat4& now, float blend) {
  return before + (now - before) * blend;
}

}  // namespace host
