#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "host/scene/Shape.h"
#include "host/scene/geometry/Outline.h"

namespace host {

// The three ways in which every primitive is made. Each gives a shape without faces if it has no volume.

[[nodiscard]] Shape ConvexHull(const std::vector<glm::vec3>& points);

/// Turns an outline of (radius, y) about the y axis; an arc of less than 360 degrees is centred on +z.
[[nodiscard]] Shape Revolved(const Outline& profile, int sides, float arcDegrees);

/// Gives an outline of (x, y) a width along z. `bevel` cuts the edges of both ends; `taper` is the share of
/// the width that is left at the highest y.
[[nodiscard]] Shape Extruded(const Outline& profile, float width, float bevel, float taper);

}  // namespace host
