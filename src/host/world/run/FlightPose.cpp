/*
 * Computes the pose from the time alone, so equal times give equal poses. Opposite signs set the
 * left and right limbs half a swing apart.
 */
#include "host/world/run/FlightPose.h"

#include <cmath>

namespace host {

Pose FlightPose(float seconds) {
  const float arms = seconds * 13;
  const float legs = seconds * 10;
  Pose pose;
  // The name must be one that `FindBone` knows, since its result is dereferenced at once.
  const auto bone = [&](std::string_view name) -> glm::vec3& { return pose.Angles[*FindBone(name)]; };
  bone("Chest") = {-15, 15 * std::sin(legs), 0};
  bone("Head") = {-25, 0, 0};
  bone("LeftShoulder") = {-20 + 35 * std::sin(arms), 0, 100 + 35 * std::cos(arms)};
  bone("RightShoulder") = {-20 - 35 * std::sin(arms), 0, -100 + 35 * std::cos(arms)};
  // The elbows trail the shoulders by one radian.
  bone("LeftElbow").x = -35 + 30 * std::sin(arms - 1);
  bone("RightElbow").x = -35 - 30 * std::sin(arms - 1);
  bone("LeftHip") = {-20 + 40 * std::sin(legs), 0, 25};
  bone("RightHip") = {-20 - 40 * std::sin(legs), 0, -25};
  bone("LeftKnee").x = 50 + 45 * std::cos(legs);
  bone("RightKnee").x = 50 - 45 * std::cos(legs);
  return pose;
}

}  // namespace host
