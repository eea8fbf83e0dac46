#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <optional>

namespace host {
struct Level;
}

namespace stunt {

class Rig;

/// One way to play a stunt. Places are in the level's own space and times in seconds after the throw.
struct FlightPlan {
  bool Boost = true;
  /// Along the runway, whose lip is at 0.
  float EjectAt = -60;
  float Angle = 25;
  /// Degrees to the left that the car points at the throw.
  float Yaw = 0;
  /// The driver keys, from -1 to 1, and when they are held.
  float Left = 0;
  float Forward = 0;
  float SteerFrom = 0;
  float SteerUntil = 60;
  std::optional<float> JumpAt;
};

struct Flight {
  glm::vec3 Start{0};
  float CarSpeed = 0;
  float Apex = 0;
  /// Where and when the driver first got a hard knock.
  glm::vec3 Impact{0};
  float ImpactTime = 0;
  glm::vec3 End{0};
  float Duration = 0;
};

/// Gets the player's place after every tick, with the seconds since the throw, which are negative before it.
using Observer = std::function<void(const glm::vec3& position, float seconds)>;

/// Plays the stunt that the rig has loaded, from its countdown to its end. Nothing if the car never gets to
/// the place of the throw.
std::optional<Flight> Play(Rig& rig, const host::Level& level, const FlightPlan& plan,
                           const Observer& observe = {});

}  // namespace stunt
