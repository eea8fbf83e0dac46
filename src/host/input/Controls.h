#pragma once

namespace host {

/// What the player asks of the car and the driver during one tick.
struct Controls {
  /// From 0 to 1.
  float Gas = 0;
  float Brake = 0;
  /// From -1 to 1, positive to the left.
  float Steer = 0;
  bool Handbrake = false;
  bool Boost = false;
  bool LookBack = false;

  /// The steering of the thrown driver, each from -1 to 1.
  float DriverLeft = 0;
  float DriverForward = 0;

  // These are true while their key is held; the world acts when they turn true.
  bool Jump = false;
  bool Respawn = false;
  bool ChangeCamera = false;
  bool Horn = false;
};

}  // namespace host
