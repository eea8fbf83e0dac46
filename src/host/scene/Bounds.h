/*
 * Keeps the lowest and highest corner of what is added; it starts inside out, so the first point
 * sets both corners and adding an empty box changes nothing.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace host {

/// A box along the axes that grows around points.
struct Bounds {
  glm::vec3 Min{std::numeric_limits<float>::max()};
  glm::vec3 Max{std::numeric_limits<float>::lowest()};

  void Add(const glm::vec3& point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }
  void Add(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
  }

  // One axis is enough, since Add updates all three together.
  [[nodiscard]] bool IsEmpty() const { return Min.x > Max.x; }
  [[nodiscard]] glm::vec3 Center() const { return (Min + Max) * 0.5F; }
  [[nodiscard]] glm::vec3 Size() const { return Max - Min; }
  // Half the diagonal, so a box of 2 by 2 by 1 gives 1.5. An empty box has no useful size; ask
  // IsEmpty first.
  [[nodiscard]] float Radius() const { return glm::length(Size()) / 2; }
};

}  // namespace host
