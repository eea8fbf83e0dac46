#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "host/input/Controls.h"
#include "host/scene/Bounds.h"
#include "host/world/physics/Body.h"

namespace host {

struct Runway;

/// What the wheels stand on.
enum class Footing { Air, Runway, Elsewhere };

/// A car on four sprung rays. Every car has the same springs, mass and engine, so that every car can win;
/// only the box that collides is its own.
class Vehicle {
 public:
  /// In world units a second, on the flat.
  static constexpr float TopSpeed = 580;
  static constexpr float TopBoostSpeed = 830;

  Vehicle(Simulation& simulation, const Runway& runway, const Bounds& chassis, const glm::mat4& placement);

  /// Applies springs, engine, steering and rails for one step of the simulation.
  void Drive(const Controls& controls, float seconds);

  /// Where the car stands at rest on y = 0 of its own space.
  [[nodiscard]] glm::mat4 Placement() const { return Chassis.Placement(); }
  void Place(const glm::mat4& placement, const glm::vec3& velocity);
  [[nodiscard]] glm::vec3 Velocity() const { return Chassis.Velocity(); }
  void SetVelocity(const glm::vec3& velocity) { Chassis.SetVelocity(velocity); }

  [[nodiscard]] Footing StandsOn() const { return Ground; }
  /// From -1 to 1, positive to the left.
  [[nodiscard]] float Steering() const { return Wheel; }
  /// How far the springs are pressed in beyond rest, on average.
  [[nodiscard]] float Sag() const { return Compression; }
  /// 1 against the left rail, -1 against the right one, else 0.
  [[nodiscard]] float Scraping() const { return RailSide; }

 private:
  /// Returns the share of the wheels that have ground under them.
  float ApplySprings(const glm::mat4& placement, float seconds);
  void ApplyTyres(const Controls& controls, const glm::mat4& placement, float seconds);
  void SteadyInAir(const glm::mat4& placement, float seconds);
  void KeepBetweenRails();

  Simulation& Physics;
  const Runway& Track;
  Body Chassis;
  Footing Ground = Footing::Runway;
  glm::vec3 GroundNormal{0, 1, 0};
  float Wheel = 0;
  float Compression = 0;
  float RailSide = 0;
};

}  // namespace host
