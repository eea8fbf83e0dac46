/*
 * Simulates short-lived particles and hands them to a scene as sprites. Emit appends new ones at
 * the end of one list, Update ages and moves them and drops those whose life is over, and AddTo
 * blends each towards its final look without changing it. The list stays in order of emission,
 * which lets Emit drop the oldest from the front.
 */
#include "host/scene/Particles.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "host/scene/Placements.h"

namespace host {
namespace {

constexpr std::ptrdiff_t MostParticles = 1500;

/// A unit vector whose angle to `direction` lies in `spread`.
glm::vec3 PickWay(Dice& dice, const glm::vec3& direction, const glm::vec2& spread) {
  // A direction of length 0 cannot be normalised, so it counts as straight up.
  const glm::vec3 axis = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, 1, 0);
  // The helper vector must not be parallel to the axis, or the cross product would vanish; a
  // nearly vertical axis therefore takes x instead of y.
  const glm::vec3 side =
      glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9F ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
  // The draw is between cosines, not angles: a spread of 0 to 90 degrees becomes 1 to 0.
  const float along = dice.Between(glm::cos(glm::radians(spread)));
  const float around = dice.Between(0, FullTurn);
  const glm::vec3 across = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
  // Rounding may push the difference just below 0, where the root would be NaN.
  return axis * along + across * std::sqrt(std::fmax(0.0F, 1 - along * along));
}

}  // namespace

void Particles::Emit(const Effect& effect, const Emission& emission) {
  const glm::vec4 tint(emission.Tint, 1);
  for (const Burst& burst : effect.Bursts) {
    for (int index = 0; index < burst.Count; ++index) {
      // One factor serves both the first and the last radius, so every particle of a burst grows
      // in the same proportion.
      const float size = emission.Scale * Random.Between(0.7F, 1.2F);
      const float speed = emission.Scale * Random.Between(burst.Speed);
      Alive.push_back({
          .Look = {.Position = emission.Position + (burst.Offset + Random.InBox(burst.Area)) * emission.Scale,
                   .Radius = burst.Radius.x * size,
                   .Color = burst.Color * tint,
                   .Angle = Random.Between(0, FullTurn),
                   .Form = burst.Form,
                   .Glows = burst.Glows},
          .Velocity = emission.Velocity + PickWay(Random, emission.Direction, burst.Spread) * speed,
          .EndColor = burst.EndColor * tint,
          .EndRadius = burst.Radius.y * size,
          .Gravity = burst.Gravity * emission.Scale,
          .Drag = burst.Drag,
          .Spin = Random.Between(-burst.Spin, burst.Spin),
          .Life = Random.Between(burst.Life),
          .Age = 0,
      });
    }
  }
  if (std::ssize(Alive) > MostParticles) {
    Alive.erase(Alive.begin(), Alive.end() - MostParticles);
  }
}

void Particles::Update(float seconds) {
  for (Particle& particle : Alive) {
    particle.Age += seconds;
    particle.Velocity.y -= particle.Gravity * seconds;
    // The exponential makes the slowing independent of the step length: two half steps slow as
    // much as a whole one.
    particle.Velocity *= std::exp(-particle.Drag * seconds);
    particle.Look.Position += particle.Velocity * seconds;
    particle.Look.Angle += particle.Spin * seconds;
  }
  // Survivors are younger than their life, so after an update the share in AddTo stays below 1.
  std::erase_if(Alive, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void Particles::AddTo(Scene& scene) const {
  for (const Particle& particle : Alive) {
    const float share = particle.Age / particle.Life;
    Sprite& sprite = scene.Sprites.emplace_back(particle.Look);
    sprite.Radius = glm::mix(sprite.Radius, particle.EndRadius, share);
    sprite.Color = glm::mix(sprite.Color, particle.EndColor, share);
  }
}

}  // namespace host
