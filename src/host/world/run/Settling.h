#pragma once

#include <optional>
#include <span>

#include "host/world/physics/Simulation.h"

namespace host {

/// Brings the thrown driver to rest on what he touches, and runs his stop timer. Ticks count from the throw.
class Settling {
 public:
  /// First in each tick.
  void NoteTouches(std::span<const Contact> contacts, int tick);
  /// By how much what he touches changes that velocity over the simulation's `step`; nothing in the air.
  [[nodiscard]] std::optional<glm::vec3> Braking(const glm::vec3& velocity, float gravity, float step) const;
  /// Runs the timer on by that many game seconds if he lies still or is `held`, and says whether he does.
  bool RunTimer(const glm::vec3& velocity, bool held, float seconds);

  /// He has been flung off what he touched.
  void TakeOff(int tick);
  /// The timer starts over, after a moment.
  void Stir(int tick);

  /// From 0 to 1, at which he is at rest.
  [[nodiscard]] float Timer() const { return Stillness; }

 private:
  bool Touches = false;
  bool Stirred = false;
  /// Of what he last touched.
  glm::vec3 GroundVelocity{0};
  float GroundFriction = 0;
  float Stillness = 0;
  int StillTicks = 0;
  int LastTouch = -1000;
  /// Until this tick, what he has been flung off does not brake him.
  int ClearUntil = 0;
  int StirredUntil = 0;
};

}  // namespace host
