#pragma once

#include <glm/mat4x4.hpp>

#include <span>
#include <vector>

#include "host/scene/Scene.h"

namespace host {

struct VisiblePart {
  const MeshInstance* Instance;
  const MeshPart* Part;
  /// How deep in the view its far end lies.
  float Depth;
};

/// The parts that may show between the sides of a view, the nearest first.
[[nodiscard]] std::vector<VisiblePart> VisibleParts(std::span<const MeshInstance> instances,
                                                    const glm::mat4& viewProjection);

}  // namespace host
