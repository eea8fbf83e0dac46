/*
 * Picks the mesh parts whose boxes may reach into a view and sorts them by depth. The planes are
 * moved into each mesh's own space, so the boxes are tested as they are stored. The result points
 * into the instances and their meshes, which must outlive it.
 */
#include "host/render/scene/Culling.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace host {
namespace {

/// How far the corner of a box that lies furthest in front of a plane is from it.
float Reach(const Bounds& box, const glm::vec4& plane) {
  const glm::vec3 normal(plane);
  // For the plane x + 1 = 0, a box centred at x = -2 and 4 wide gives -2 + 2 + 1 = 1, so it
  // reaches across.
  return glm::dot(normal, box.Center()) + glm::dot(glm::abs(normal), box.Size()) / 2 + plane.w;
}

}  // namespace

std::vector<VisiblePart> VisibleParts(std::span<const MeshInstance> instances,
                                      const glm::mat4& viewProjection) {
  std::vector<VisiblePart> visible;
  for (const MeshInstance& instance : instances) {
    if (!instance.Geometry) {
      continue;
    }
    const glm::mat4 rows = glm::transpose(viewProjection * instance.Transform);
    // Left, right, bottom and top. Near and far are left out, since `ShadowMap` needs casters in
    // front of its range.
    const glm::vec4 sides[] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (const MeshPart& part : instance.Geometry->Parts) {
      if (std::ranges::all_of(sides, [&](const glm::vec4& side) { return Reach(part.Extent, side) >= 0; })) {
        visible.push_back({&instance, &part, Reach(part.Extent, rows[2])});
      }
    }
  }
  std::ranges::stable_sort(visible, {}, &VisiblePart::Depth);
  return visible;
}

}  // namespace host
