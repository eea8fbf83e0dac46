#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace host {

/// What a mover does at the end of its path.
enum class PathLoop { Back, Circuit, Repeat, Once };

/// How a mover travels and turns in its own space.
struct Motion {
  /// The points it passes, from where it stands; none if it stays there.
  std::vector<glm::vec3> Path;
  PathLoop Loop = PathLoop::Back;
  /// Degrees about each axis: turned in each period, and swung to either side.
  glm::vec3 Spin{0};
  glm::vec3 Swing{0};
  /// In game seconds.
  float Period = 4;
  /// The share of a period that it is ahead.
  float Phase = 0;

  /// The rigid transform that takes a mover standing at `frame` to where it is after that long.
  [[nodiscard]] glm::mat4 After(float seconds, const glm::mat4& frame) const;
};

}  // namespace host
