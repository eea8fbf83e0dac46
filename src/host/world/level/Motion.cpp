/*
 * Finds where a mover is from the time alone, keeping no state between calls: `After` turns
 * seconds into periods, `ShareOfPath` turns those into a share of the path, and `PointOnPath`
 * finds the point.
 */
#include "host/world/level/Motion.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"

namespace host {
namespace {

float ShareOfPath(PathLoop loop, float periods) {
  switch (loop) {
    case PathLoop::Back:
      return (1 - std::cos(periods * FullTurn)) / 2;
    case PathLoop::Once:
      return std::clamp(periods, 0.F, 1.F);
    case PathLoop::Circuit:
    case PathLoop::Repeat:
      break;
  }
  // `floor` also wraps a negative phase: -0.25 becomes 0.75.
  return periods - std::floor(periods);
}

glm::vec3 PointOnPath(const std::vector<glm::vec3>& path, bool closed, float share) {
  const auto corner = [&](std::size_t index) {
    return index == 0 || index > path.size() ? glm::vec3(0) : path[index - 1];
  };
  const std::size_t legs = path.size() + (closed ? 1 : 0);
  // Shares go by length, not by leg: halfway along legs of 100 and 300 is 100 into the second.
  float left = 0;
  for (std::size_t leg = 0; leg < legs; ++leg) {
    left += share * glm::distance(corner(leg), corner(leg + 1));
  }
  for (std::size_t leg = 0; leg < legs; ++leg) {
    const float length = glm::distance(corner(leg), corner(leg + 1));
    if (left < length) {
      return glm::mix(corner(leg), corner(leg + 1), left / length);
    }
    left -= length;
  }
  return corner(legs);
}

}  // namespace

glm::mat4 Motion::After(float seconds, const glm::mat4& frame) const {
  const float periods = seconds / Period + Phase;
  const glm::vec3 offset = PointOnPath(Path, Loop == PathLoop::Circuit, ShareOfPath(Loop, periods));
  const float spun = Loop == PathLoop::Once ? std::min(periods, 1.F) : periods;
  const glm::mat4 turn = RotationFromDegrees(Spin * spun + Swing * std::sin(periods * FullTurn));

  glm::mat4 axes = Unscaled(frame);
  // Flipping x makes a mirrored mover turn as a mirror image.
  if (IsMirrored(frame)) {
    axes[0] = -axes[0];
  }
  // The offset is scaled with the frame, but the turn is not, which keeps the result rigid.
  return glm::translate(glm::mat4(1), glm::mat3(frame) * offset) * axes * turn * glm::inverse(axes);
}

}  // namespace host
