#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "host/scene/Bounds.h"
#include "host/scene/Palette.h"

namespace host {

/// A flat convex face, its corners counter-clockwise seen from outside.
using Polygon = std::vector<glm::vec3>;

/// A box that is only turned and moved, which collides more exactly than the hull of its corners.
struct OrientedBox {
  glm::mat4 Placement{1};
  glm::vec3 HalfSize{0};
};

/// A convex part of a shape, for collisions: the hull of `Points`.
struct ConvexPiece {
  std::vector<glm::vec3> Points;
  /// The same piece, if it is a plain box.
  std::optional<OrientedBox> Box;
};

/// One primitive of a model, with every transform around it already applied.
struct Shape {
  std::vector<Polygon> Faces;
  /// Together they fill the shape and leave its holes open. Only solid shapes have them.
  std::vector<ConvexPiece> Pieces;
  Material Surface;
  bool Solid = false;
  bool CastsShadow = true;
};

using Shapes = std::vector<Shape>;

[[nodiscard]] Bounds BoundsOf(const Shape& shape);

/// Moves, turns, scales or mirrors a shape with its pieces.
void TransformShape(Shape& shape, const glm::mat4& transform);

/// Cuts away what lies below that height, and leaves the cut open. The pieces stay whole.
void CutFacesBelow(Shape& shape, float height);

}  // namespace host
