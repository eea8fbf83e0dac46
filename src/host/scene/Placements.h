#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace host {

constexpr glm::vec3 Up{0, 1, 0};
/// In radians.
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

/// The unit vector `yaw` radians to the left of +z and `pitch` above the level.
inline glm::vec3 Direction(float yaw, float pitch) {
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

/// The radians by which a direction points to the left of +z.
inline float YawOf(const glm::vec3& direction) { return std::atan2(direction.x, direction.z); }

inline glm::vec3 Moved(const glm::mat4& transform, const glm::vec3& point) {
  return transform * glm::vec4(point, 1);
}

/// The placement between those of two ticks. They differ so little that a plain mix will do.
inline glm::mat4 Between(const glm::mat4& before, const glm::mat4& now, float blend) {
  return before + (now - before) * blend;
}

/// Turns about z (roll), then x (pitch), then y (yaw).
[[nodiscard]] glm::mat4 RotationFromDegrees(const glm::vec3& degrees);

/// Whether a transform swaps left and right.
[[nodiscard]] bool IsMirrored(const glm::mat4& transform);

/// A placement without its scale or mirroring.
[[nodiscard]] glm::mat4 Unscaled(const glm::mat4& placement);

}  // namespace host
