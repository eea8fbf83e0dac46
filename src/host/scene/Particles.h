#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "host/scene/Dice.h"
#include "host/scene/Effect.h"

namespace host {

/// Where and how an effect is played.
struct Emission {
  glm::vec3 Position{0};
  glm::vec3 Direction{0, 1, 0};
  /// Added to every particle's own.
  glm::vec3 Velocity{0};
  /// Multiplies sizes and speeds.
  float Scale = 1;
  /// Multiplies the colours.
  glm::vec3 Tint{1};
};

/// The particles of one scene. They touch nothing, and the oldest give way when there are too many.
class Particles {
 public:
  explicit Particles(std::uint64_t seed = 1) : Random(seed) {}

  /// Throws out the effect's bursts once; for a flame or a trail, call it every tick.
  void Emit(const Effect& effect, const Emission& emission);
  void Update(float seconds);
  void Clear() { Alive.clear(); }

  void AddTo(Scene& scene) const;

 private:
  struct Particle {
    Sprite Look;
    glm::vec3 Velocity;
    glm::vec4 EndColor;
    float EndRadius, Gravity, Drag, Spin, Life, Age;
  };

  Dice Random;
  std::vector<Particle> Alive;
};

}  // namespace host
