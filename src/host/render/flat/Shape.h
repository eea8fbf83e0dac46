#pragma once

#include "host/render/flat/Batch.h"
#include "host/ui/tree/Geometry.h"

namespace host::flat {

/// A rectangle that may be rounded, leaning, hollow or turned. Unless turned, its area lies on whole pixels.
struct Shape {
  platform::Rect Area;
  ui::Turn Rotation;
  double Radius = 0;
  double Skew = 0;
  /// 0 fills the shape.
  double Border = 0;

  /// Whether it covers whole pixels only, and so needs no soft edge.
  [[nodiscard]] bool IsPlain() const { return Radius == 0 && Skew == 0 && Border == 0 && Rotation.IsNone(); }
};

struct Paint {
  PackedColor Top{};
  PackedColor Bottom{};
  /// The part of the texture that is spread over the shape's area.
  platform::Rect Texels;
};

void AddShape(Batch& batch, const Shape& shape, const Paint& paint);
/// The shape's area alone, with hard edges.
void AddQuad(Batch& batch, const Shape& shape, const Paint& paint);

}  // namespace host::flat
