#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/scene/Bounds.h"

namespace host {

struct Shape;

struct MeshVertex {
  glm::vec3 Position;
  /// The face's normal, then how much it glows; 127 is 1.
  std::array<std::int8_t, 4> Normal;
  std::array<std::uint8_t, 4> Color;
};

/// A run of triangles that lie close together and are drawn alike, so that it is culled as one.
struct MeshPart {
  std::uint32_t FirstIndex = 0;
  std::uint32_t IndexCount = 0;
  Bounds Extent;
  bool Translucent = false;
  bool CastsShadow = true;
};

/// Flat-shaded triangles.
struct Mesh {
  std::vector<MeshVertex> Vertices;
  std::vector<std::uint32_t> Indices;
  std::vector<MeshPart> Parts;
  Bounds Extent;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Merges shapes into one mesh, never null. All that stands still in a level can be a single mesh: it is
/// split into parts by place.
[[nodiscard]] MeshPtr BuildMesh(const std::vector<Shape>& shapes);

}  // namespace host
