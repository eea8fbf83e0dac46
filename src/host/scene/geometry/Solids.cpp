/*
 * Makes solids from a cloud of points, by turning a flat profile about the y axis, or by giving it
 * thickness along z. Each result pairs the faces of the surface with convex pieces that cover the
 * volume. Both profile solids first tidy the outline, since the direction of their faces rests on
 * its counter-clockwise order, and cut it into convex parts. A profile that can't be cut, like
 * points without volume, gives an empty shape.
 */
#include "host/scene/geometry/Solids.h"

#include <LinearMath/btConvexHullComputer.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// Adds a face without its repeated corners, if three are left.
void AddFace(Shape& shape, Polygon face) {
  // Corners on the axis of a revolved solid coincide in neighbouring slices: a quad with one such
  // corner pair shrinks to a triangle, and one from an edge along the axis to two corners, which
  // is dropped. `face` must not be empty.
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.front() == face.back()) {
    face.pop_back();
  }
  if (face.size() >= 3) {
    shape.Faces.push_back(std::move(face));
  }
}

/// Joins two rings of as many corners; the first is counter-clockwise seen from the second.
void AddBand(Shape& shape, const Polygon& from, const Polygon& to) {
  for (std::size_t index = 0; index < from.size(); ++index) {
    const std::size_t next = (index + 1) % from.size();
    AddFace(shape, {from[index], from[next], to[next], to[index]});
  }
}

Polygon Reversed(Polygon face) {
  std::ranges::reverse(face);
  return face;
}

ConvexPiece PieceBetween(Polygon from, const Polygon& to) {
  from.insert(from.end(), to.begin(), to.end());
  return {.Points = std::move(from)};
}

/// Whether a convex outline lies against the axis from its lowest to its highest point.
bool HugsAxis(const Outline& part) {
  // Only then does a full turn leave no hollow: (0, 0), (2, 0), (0, 3) makes a cone and passes,
  // while (0, 0), (2, 0), (2, 3) fails, as its top corner circles around a dent.
  const auto [lowest, highest] =
      std::ranges::minmax(part, {}, [](const glm::vec2& corner) { return corner.y; });
  return std::ranges::count(part, glm::vec2(0, lowest.y)) > 0 &&
         std::ranges::count(part, glm::vec2(0, highest.y)) > 0;
}

}  // namespace

Shape ConvexHull(const std::vector<glm::vec3>& points) {
  constexpr int fewestFaces = 4;
  Shape shape;
  btConvexHullComputer hull;
  if (!points.empty()) {
    hull.compute(&points.front().x, sizeof(glm::vec3), static_cast<int>(points.size()), 0, 0);
  }
  // A solid has at least four faces, so flat or too few points end here.
  if (hull.faces.size() < fewestFaces) {
    return shape;
  }
  // The hull's own vertices are rounded to a grid.
  const auto exact = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };
  for (int index = 0; index < hull.faces.size(); ++index) {
    auto& face = shape.Faces.emplace_back();
    const auto* first = &hull.edges[hull.faces[index]];
    // The first edge is also the end mark, so the empty face lets the loop start.
    for (const auto* edge = first; face.empty() || edge != first; edge = edge->getNextEdgeOfFace()) {
      face.push_back(exact(edge->getSourceVertex()));
    }
  }
  auto& piece = shape.Pieces.emplace_back();
  for (int vertex = 0; vertex < hull.vertices.size(); ++vertex) {
    piece.Points.push_back(exact(vertex));
  }
  return shape;
}

Shape Revolved(const Outline& profile, int sides, float arcDegrees) {
  Shape shape;
  const Outline outline = Tidied(profile);
  const auto parts = ConvexParts(outline);
  if (parts.empty()) {
    return shape;
  }
  const bool whole = arcDegrees >= 360;
  const float step = glm::radians(arcDegrees) / static_cast<float>(sides);
  // A whole turn starts half a step early, so that a flat side faces +z.
  const float start = whole ? -step / 2 : -glm::radians(arcDegrees) / 2;
  const auto slice = [&](const Outline& figure, int side) {
    // The last slice of a whole turn reuses the angle of the first, so that the seam closes on
    // exactly equal corners.
    const float angle = start + step * static_cast<float>(whole ? side % sides : side);
    const float sine = std::sin(angle), cosine = std::cos(angle);
    Polygon corners;
    for (const auto& corner : figure) {
      corners.emplace_back(corner.x * sine, corner.y, corner.x * cosine);
    }
    return corners;
  };

  for (int side = 0; side < sides; ++side) {
    AddBand(shape, slice(outline, side + 1), slice(outline, side));
  }
  for (const auto& part : parts) {
    if (!whole) {
      AddFace(shape, slice(part, 0));
      AddFace(shape, Reversed(slice(part, sides)));
    }
    // One hull can stand for the whole part only if nothing is hollow; past a half turn, it would
    // also fill the open wedge. Other parts get one piece per side.
    const bool convex = HugsAxis(part) && (whole || arcDegrees <= 180);
    ConvexPiece all{.Points = slice(part, 0)};
    for (int side = 0; side < sides; ++side) {
      if (convex) {
        all = PieceBetween(std::move(all.Points), slice(part, side + 1));
      } else {
        shape.Pieces.push_back(PieceBetween(slice(part, side), slice(part, side + 1)));
      }
    }
    if (convex) {
      shape.Pieces.push_back(std::move(all));
    }
  }
  return shape;
}

Shape Extruded(const Outline& profile, float width, float bevel, float taper) {
  Shape shape;
  const Outline outline = Tidied(profile);
  const auto parts = ConvexParts(outline);
  if (parts.empty()) {
    return shape;
  }
  // The full outline stops short of the ends by the bevel, and the smaller cap closes them: width
  // 4 and bevel 0.5 put the outline at z = ±1.5 and the cap at ±2.
  const Outline cap = bevel > 0 ? Inset(outline, bevel) : outline;
  const auto capParts = ConvexParts(cap);
  if (capParts.empty()) {
    return shape;
  }
  const auto heights = std::ranges::minmax(outline, {}, [](const glm::vec2& corner) { return corner.y; });
  const auto layer = [&](const Outline& figure, float z) {
    Polygon corners;
    for (const auto& corner : figure) {
      // The outline was cut into parts, so it has area and its heights differ. Thickness goes from
      // full at the lowest corner to `taper` times that at the highest; caps use the same heights
      // and so follow the same slope.
      const float share = (corner.y - heights.min.y) / (heights.max.y - heights.min.y);
      corners.emplace_back(corner, z * std::lerp(1.0F, taper, share));
    }
    return corners;
  };

  const float half = width / 2;
  AddBand(shape, layer(outline, bevel - half), layer(outline, half - bevel));
  if (bevel > 0) {
    AddBand(shape, layer(cap, -half), layer(outline, bevel - half));
    AddBand(shape, layer(outline, half - bevel), layer(cap, half));
  }
  for (const auto& part : capParts) {
    AddFace(shape, layer(part, half));
    AddFace(shape, Reversed(layer(part, -half)));
  }
  // The pieces leave out the bevel and carry the full outline to both ends.
  for (const auto& part : parts) {
    shape.Pieces.push_back(PieceBetween(layer(part, -half), layer(part, half)));
  }
  return shape;
}

}  // namespace host
