/*
 * Merges shapes into one vertex and index list, cut into parts that can be culled and drawn apart.
 * BuildMesh first groups the shapes by KeyOf, then writes one group after another, so that each
 * part is an unbroken run of indices. The map's order puts opaque parts before translucent ones.
 */
#include "host/scene/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "host/scene/Shape.h"

namespace host {
namespace {

/// Shapes whose centres share a square of this side are culled together.
constexpr float CellSize = 600;

/// Translucent, casts a shadow, larger than a cell, the cell's x and z.
using PartKey = std::tuple<bool, bool, bool, long, long>;

PartKey KeyOf(const Shape& shape, const Bounds& bounds) {
  const bool translucent = shape.Surface.Color.a < 1;
  // Rounding centres the cells on multiples of 600: an x of 290 falls in cell 0 and 310 in cell 1.
  // Height plays no part.
  const glm::vec3 cell = bounds.Center() / CellSize;
  // A large shape would swell the bounds of the small ones around it.
  return {translucent, shape.CastsShadow && !translucent, bounds.Radius() > CellSize, std::lround(cell.x),
          std::lround(cell.z)};
}

void AddFace(Mesh& mesh, const Polygon& face, const Material& surface) {
  glm::dvec3 area(0);
  for (std::size_t corner = 2; corner < face.size(); ++corner) {
    // Sums the cross products of the fan's triangles, which gives the normal scaled by twice the
    // area. Its side follows from the order of the corners. Doubles keep thin faces from losing
    // their direction.
    area += glm::cross(glm::dvec3(face[corner - 1] - face[0]), glm::dvec3(face[corner] - face[0]));
  }
  // Faces without area, or with fewer than three corners, have no normal; normalizing 0 would give
  // NaN.
  if (area == glm::dvec3(0)) {
    return;
  }
  const glm::vec4 normal(glm::normalize(area), surface.Glows ? 1 : 0);
  MeshVertex vertex{};
  for (int channel = 0; channel < 4; ++channel) {
    // Maps -1 to 1 onto -127 to 127. The colour below needs channels from 0 to 1 to fit its byte.
    vertex.Normal[channel] = static_cast<std::int8_t>(std::lround(normal[channel] * 127));
    vertex.Color[channel] = static_cast<std::uint8_t>(std::lround(surface.Color[channel] * 255));
  }
  const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
  for (std::uint32_t corner = 0; corner < face.size(); ++corner) {
    vertex.Position = face[corner];
    // Corners are not shared between faces, since each face has its own normal.
    mesh.Vertices.push_back(vertex);
    if (corner >= 2) {
      // A fan around the first corner: four corners from vertex 8 on give 8, 9, 10 and 8, 10, 11.
      mesh.Indices.insert(mesh.Indices.end(), {first, first + corner - 1, first + corner});
    }
  }
}

}  // namespace

MeshPtr BuildMesh(const std::vector<Shape>& shapes) {
  struct Group {
    // Points into `shapes`, which outlives the groups.
    std::vector<const Shape*> Members;
    Bounds Extent;
  };
  std::map<PartKey, Group> groups;
  for (const Shape& shape : shapes) {
    // A shape without points has no centre to group by, so it is left out.
    if (const Bounds bounds = BoundsOf(shape); !bounds.IsEmpty()) {
      Group& group = groups[KeyOf(shape, bounds)];
      group.Members.push_back(&shape);
      group.Extent.Add(bounds);
    }
  }

  auto mesh = std::make_shared<Mesh>();
  for (const auto& [key, group] : groups) {
    const auto first = static_cast<std::uint32_t>(mesh->Indices.size());
    for (const Shape* shape : group.Members) {
      for (const Polygon& face : shape->Faces) {
        AddFace(*mesh, face, shape->Surface);
      }
    }
    mesh->Parts.push_back({.FirstIndex = first,
                           .IndexCount = static_cast<std::uint32_t>(mesh->Indices.size()) - first,
                           .Extent = group.Extent,
                           .Translucent = std::get<0>(key),
                           .CastsShadow = std::get<1>(key)});
    mesh->Extent.Add(group.Extent);
  }
  return mesh;
}

}  // namespace host
