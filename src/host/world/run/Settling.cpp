#include "host/world/run/Settling.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "host/world/Measures.h"
#include "host/world/level/Piece.h"

namespace host {
namespace {

constexpr float RestSpeed = 28;
constexpr int TakeOffTicks = 4;
constexpr int StirTicks = 30;
constexpr int TouchMemoryTicks = 12;
/// Carried faster than this, he may yet be on his way to the next prize: the timer waits for that many ticks.
constexpr float RideSpeed = 300;
constexpr int RideTicks = 30;
/// Rates at which a slide dies away on top of plain friction, which does little under low gravity.
constexpr float SlideDamping = 0.7F;
constexpr float LowGravitySlideDamping = 3;

}  // namespace

void Settling::NoteTouches(std::span<const Contact> contacts, int tick) {
  for (const Contact& contact : contacts) {
    if (contact.First.Is == Role::Bone && tick > ClearUntil) {
      const bool loose = contact.Second.Is == Role::Prop;
      LastTouch = tick;
      GroundVelocity = loose ? glm::vec3(0) : contact.SecondVelocity;
      GroundFriction = loose || contact.Normal.y < 0.5F ? 0 : contact.SecondFriction / Feel().Friction;
    }
  }
  Touches = tick - LastTouch < TouchMemoryTicks;
  Stirred = tick <= StirredUntil;
}

std::optional<glm::vec3> Settling::Braking(const glm::vec3& velocity, float gravity, float step) const {
  if (!Touches) {
    return std::nullopt;
  }
  const float weight = std::min(gravity / UsualGravity, 1.F);
  const float damping = std::lerp(LowGravitySlideDamping, SlideDamping, weight) * GroundFriction;
  return -(velocity - GroundVelocity) * Ease(damping, step);
}

bool Settling::RunTimer(const glm::vec3& velocity, bool held, float seconds) {
  const bool still = !Stirred && (held || (Touches && glm::length(velocity - GroundVelocity) < RestSpeed));
  StillTicks = still ? StillTicks + 1 : 0;
  const bool rides = !held && glm::length(GroundVelocity) > RideSpeed && StillTicks <= RideTicks;
  Stillness = still && !rides ? std::min(Stillness + seconds, 1.F) : 0;
  return still;
}

void Settling::TakeOff(int tick) {
  LastTouch = tick - TouchMemoryTicks;
  ClearUntil = tick + TakeOffTicks;
}

void Settling::Stir(int tick) {
  Stillness = 0;
  StirredUntil = tick + StirTicks;
}

}  // namespace host
