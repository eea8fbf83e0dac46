/*
 * Measures, transforms and cuts shapes while keeping faces and collision pieces consistent.
 * TransformShape moves both and turns mirrored faces round again, and a piece keeps its oriented
 * box only while the transform leaves the box's axes square. CutFacesBelow clips the faces alone.
 */
#include "host/scene/Shape.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "host/scene/Placements.h"

namespace host {
namespace {

void TransformPoints(std::vector<glm::vec3>& points, const glm::mat4& transform) {
  for (auto& point : points) {
    point = transform * glm::vec4(point, 1);
  }
}

/// Nothing if the transform shears the box.
std::optional<OrientedBox> Transformed(OrientedBox box, const glm::mat4& transform) {
  constexpr float squareEnough = 1e-4F;
  box.Placement = transform * box.Placement;
  // Scale moves from the axes into the size: an axis of length 2 with a half size of 3 becomes a
  // unit axis with 6.
  for (int axis = 0; axis < 3; ++axis) {
    const float stretch = glm::length(box.Placement[axis]);
    box.HalfSize[axis] *= stretch;
    box.Placement[axis] /= stretch;
  }
  for (int axis = 0; axis < 3; ++axis) {
    // The negated comparison also catches the NaN left by an axis of length 0.
    if (!(std::abs(glm::dot(box.Placement[axis], box.Placement[(axis + 1) % 3])) < squareEnough)) {
      return std::nullopt;
    }
  }
  // A box is symmetric, so reversing one axis describes the same box with a right-handed
  // placement.
  if (IsMirrored(box.Placement)) {
    box.Placement[0] = -box.Placement[0];
  }
  return box;
}

// Walks the edges, starting with the one that closes the face, and adds a point where an edge
// crosses the height. From y 0 to y 4 with a height of 1, that is a quarter of the way. A face
// wholly below comes out empty.
Polygon PartAbove(const Polygon& face, float height) {
  Polygon kept;
  glm::vec3 from = face.back();
  for (const glm::vec3& to : face) {
    if ((from.y < height) != (to.y < height)) {
      kept.push_back(glm::mix(from, to, (height - from.y) / (to.y - from.y)));
    }
    if (to.y >= height) {
      kept.push_back(to);
    }
    from = to;
  }
  return kept;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
  Bounds bounds;
  for (const auto& face : shape.Faces) {
    for (const auto& corner : face) {
      bounds.Add(corner);
    }
  }
  return bounds;
}

void TransformShape(Shape& shape, const glm::mat4& transform) {
  const bool mirrored = IsMirrored(transform);
  for (auto& face : shape.Faces) {
    TransformPoints(face, transform);
    // Mirroring reverses the winding, so the corners are put back in counter-clockwise order.
    if (mirrored) {
      std::ranges::reverse(face);
    }
  }
  for (auto& piece : shape.Pieces) {
    TransformPoints(piece.Points, transform);
    if (piece.Box) {
      // If the box is lost to shear, the piece still has its points to collide with.
      piece.Box = Transformed(*piece.Box, transform);
    }
  }
}

void CutFacesBelow(Shape& shape, float height) {
  for (Polygon& face : shape.Faces) {
    // A face with a corner below is not empty, which PartAbove relies on.
    if (std::ranges::any_of(face, [=](const glm::vec3& corner) { return corner.y < height; })) {
      face = PartAbove(face, height);
    }
  }
  std::erase(shape.Faces, Polygon());
}

}  // namespace host
