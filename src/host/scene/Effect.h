#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "host/scene/Scene.h"

namespace host {

class XmlFile;

/// Particles of one kind that are thrown out at once. A pair is a range to pick from, unless it says
/// otherwise.
struct Burst {
  int Count = 1;
  SpriteForm Form = SpriteForm::Puff;
  bool Glows = false;
  glm::vec3 Offset{0};
  /// The size of the box in which they appear.
  glm::vec3 Area{0};
  /// The angle, in degrees, between their way and the effect's direction.
  glm::vec2 Spread{0, 180};
  glm::vec2 Speed{0};
  glm::vec2 Life{1};
  /// At birth and at death.
  glm::vec2 Radius{1};
  glm::vec4 Color{1};
  glm::vec4 EndColor{1};
  float Gravity = 0;
  float Drag = 0;
  /// The most that one turns, in radians a second.
  float Spin = 0;
};

struct Effect {
  std::vector<Burst> Bursts;
};

/// Throws `DataError`.
[[nodiscard]] Effect ReadEffect(const XmlFile& file);

}  // namespace host
