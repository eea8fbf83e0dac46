/*
 * Turns the driver's keys into changes of velocity that draw on a limited reserve; ReadKeys must
 * run each tick before Spend, as it decides which held keys count.
 */
#include "host/world/run/AirSteering.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "host/scene/Placements.h"
#include "host/world/Measures.h"

namespace host {
namespace {

/// Steering is an acceleration that lasts for that many game seconds in all.
constexpr float SteeringPush = 140;
constexpr float SteeringSeconds = 2.2F;
constexpr float SteeringRate = 14;
constexpr float HeldKey = 0.5F;

}  // namespace

void AirSteering::ReadKeys(const Controls& controls, bool thrown) {
  Keys = {controls.DriverLeft, 0, -controls.DriverForward};
  for (const int axis : {0, 2}) {
    // Before the throw every firmly held key is noted as stale. Afterwards it stays so only while
    // held the same way; releasing or reversing it clears the mark for good.
    StaleKeys[axis] = !thrown || Keys[axis] * StaleKeys[axis] > 0 ? Keys[axis] : 0;
    StaleKeys[axis] *= std::abs(StaleKeys[axis]) > HeldKey ? 1 : 0;
  }
}

glm::vec3 AirSteering::Spend(bool canSteer, const glm::vec3& forward, float seconds, float step) {
  glm::vec3 asked = canSteer ? Keys - StaleKeys : glm::vec3(0);
  // Diagonals are cut to length 1, so they neither push harder nor drain faster.
  asked *= Reserve > 0 ? 1 / std::max(glm::length(asked), 1.F) : 0;
  Eased = glm::mix(Eased, asked, Ease(SteeringRate, seconds));
  Reserve = std::max(Reserve - glm::length(asked) * seconds / SteeringSeconds, 0.F);
  return (glm::cross(Up, forward) * asked.x - forward * asked.z) * SteeringPush * step;
}

}  // namespace host
