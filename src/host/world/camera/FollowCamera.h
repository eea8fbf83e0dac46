#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "host/world/camera/View.h"

namespace host {

class Simulation;
struct Level;

/// In the order in which the player steps through them and the HUD numbers them.
enum class DrivingView { Close, Driver, Far };

/// The player as a camera sees him in one frame.
struct Subject {
  /// Of the car, or of the driver once he is out.
  glm::vec3 Position{0};
  float Speed = 0;
  /// Where the car points, or where the driver was thrown.
  glm::vec3 Heading{0, 0, 1};
  glm::vec3 Eyes{0};
  bool Thrown = false;
  bool Landed = false;
  bool LooksBack = false;
};

/// The player's own camera: behind the car, then behind the thrown driver with the target in view. It eases
/// its angles and distance rather than its place, so it never falls behind.
class FollowCamera {
 public:
  FollowCamera(const Level& level, const Simulation& simulation) : Plan(level), Physics(simulation) {}

  [[nodiscard]] View Follow(const Subject& subject, DrivingView mode, float seconds);
  /// The next frame takes its place at once.
  void Cut() { Settled = false; }

 private:
  /// Angles are in radians; the camera looks down by `Pitch` at a point `Lift` above the subject.
  struct Boom {
    float Yaw = 0;
    float Pitch = 0;
    float Distance = 0;
    float Lift = 0;
    float FieldOfView = 0;
  };

  [[nodiscard]] static Boom BehindCar(const Subject& subject, DrivingView mode);
  [[nodiscard]] Boom BehindDriver(const Subject& subject) const;
  /// Swings or shortens a boom from which the scenery would hide that place; false if there is no need.
  bool Dodge(const glm::vec3& position, Boom& boom) const;

  const Level& Plan;
  const Simulation& Physics;
  Boom Now;
  bool Settled = false;
};

}  // namespace host
