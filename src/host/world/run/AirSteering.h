#pragma once

#include <glm/vec3.hpp>

#include "host/input/Controls.h"

namespace host {

/// The thrown driver's steering, of which there is only so much. Directions have x to the left and z
/// backwards.
class AirSteering {
 public:
  /// In every tick, from before the throw on.
  void ReadKeys(const Controls& controls, bool thrown);
  /// Uses up that many game seconds if keys are held and he `canSteer`. Gives the change of his velocity over
  /// the simulation's `step`, when he flies towards `forward`.
  [[nodiscard]] glm::vec3 Spend(bool canSteer, const glm::vec3& forward, float seconds, float step);

  /// From 1 down to 0.
  [[nodiscard]] float Remaining() const { return Reserve; }
  /// Eased, for the HUD.
  [[nodiscard]] const glm::vec3& Direction() const { return Eased; }

 private:
  glm::vec3 Keys{0};
  /// The gas key is also a driver key, so one that has been held since the car does not steer him.
  glm::vec3 StaleKeys{0};
  glm::vec3 Eased{0};
  float Reserve = 1;
};

}  // namespace host
