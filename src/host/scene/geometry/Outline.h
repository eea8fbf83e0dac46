#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace host {

/// A closed flat figure.
using Outline = std::vector<glm::vec2>;

/// The same figure counter-clockwise and without repeated corners.
[[nodiscard]] Outline Tidied(Outline outline);

/// Cuts a tidy outline into convex ones; none if it crosses itself or has no area.
[[nodiscard]] std::vector<Outline> ConvexParts(const Outline& outline);

/// A tidy outline with every edge moved inwards.
[[nodiscard]] Outline Inset(const Outline& outline, float distance);

}  // namespace host
