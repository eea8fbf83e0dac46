/*
 * Works out the player's own view in two steps: a wanted boom from the subject's state, then a
 * share of the way there from the boom of the last frame. That boom, `Now`, is the state carried
 * between frames, and the final place is always measured from the subject's current position. For
 * a slow thrown driver the wanted boom is first moved clear of scenery.
 */
#include "host/world/camera/FollowCamera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

#include "host/scene/Placements.h"
#include "host/world/Measures.h"
#include "host/world/level/Level.h"
#include "host/world/physics/Simulation.h"

namespace host {
namespace {

constexpr float DrivingRate = 7;
constexpr float FlightRate = 3.2F;
constexpr float LandedRate = 1.6F;
constexpr float BaseFieldOfView = 52;
/// Degrees of view gained for each unit of speed.
constexpr float SpeedZoom = 0.014F;
/// Below this speed the camera moves in front of what would hide the driver; above, that passes by itself.
constexpr float DodgeSpeed = 300;
constexpr float NearestDistance = 35;
/// The turns and pitches, in degrees, from which it tries to see him, the likeliest first.
constexpr glm::vec2 DodgeAngles[] = {{0, 50}, {0, 78}, {-70, 35}, {70, 35}, {-140, 45}, {140, 45}, {0, 3}};

// The shortest way round, with its sign: from 170 to -170 degrees it is 20, not -340.
float Turn(float from, float to) { return std::remainder(to - from, FullTurn); }

}  // namespace

FollowCamera::Boom FollowCamera::BehindCar(const Subject& subject, DrivingView mode) {
  const bool far = mode == DrivingView::Far;
  // The clamp keeps rounding errors out of the arcsine, which has no value beyond 1.
  const float climb = std::asin(std::clamp(subject.Heading.y, -1.F, 1.F));
  // Downhill the camera tips more than uphill: on a climb of -10 degrees the close view looks down
  // by 18, on one of 10 by 7.
  return {.Yaw = YawOf(subject.Heading),
          .Pitch = glm::radians(far ? 15.F : 10.F) - climb * (climb > 0 ? 0.3F : 0.8F),
          .Distance = far ? 140.F : 80.F,
          .Lift = far ? 32.F : 26.F,
          .FieldOfView = BaseFieldOfView + SpeedZoom * subject.Speed};
}

FollowCamera::Boom FollowCamera::BehindDriver(const Subject& subject) const {
  const float heading = YawOf(subject.Heading);
  if (subject.Landed) {
    return {heading - glm::radians(20.F), glm::radians(28.F), 125, 6, BaseFieldOfView};
  }
  const glm::vec3 toTarget = Plan.Target - subject.Position;
  // Negative once he has passed the target. `regard` then is 0 and the boom just follows his
  // flight; at 150 units it is 0.5, from 300 on it is 1.
  const float ahead = glm::dot(toTarget, Direction(heading, 0));
  // Close to the target and beyond it, its bearing swings about too fast to follow.
  const float regard = glm::smoothstep(0.F, 300.F, ahead);
  // With the factor below, the camera turns at most 0.3 radians towards the target.
  const float aside = std::clamp(Turn(heading, YawOf(toTarget)), -0.5F, 0.5F);
  const float below = std::atan2(-toTarget.y, std::hypot(toTarget.x, toTarget.z));
  const float pitch = std::clamp(below + glm::radians(9.F), glm::radians(4.F), glm::radians(50.F));
  return {heading + aside * 0.6F * regard, std::lerp(glm::radians(20.F), pitch, regard), 62, 9,
          BaseFieldOfView + SpeedZoom * std::min(subject.Speed, 900.F) / 2};
}

bool FollowCamera::Dodge(const glm::vec3& position, Boom& boom) const {
  const auto clearShare = [&](float yaw, float pitch) {
    const glm::vec3 camera = position + Up * boom.Lift - Direction(yaw, -pitch) * boom.Distance;
    // Cast from the subject outwards, so the fraction is the part of the boom that is free.
    const auto hit = Physics.Cast(position, camera, Role::Prop);
    return hit ? hit->Fraction : 1;
  };
  const float usualYaw = boom.Yaw;
  float clear = clearShare(usualYaw, boom.Pitch);
  if (clear >= 1) {
    return false;
  }
  for (const glm::vec2& degrees : DodgeAngles) {
    const float yaw = usualYaw + glm::radians(degrees.x);
    // Strictly greater, so that of equally clear angles the earlier one wins; the usual angles
    // stay if none is better.
    if (const float share = clearShare(yaw, glm::radians(degrees.y)); share > clear) {
      clear = share;
      boom.Yaw = yaw;
      boom.Pitch = glm::radians(degrees.y);
    }
  }
  // Ends short of the obstacle: a boom of 125 that is 0.6 clear becomes 63.75. At 0.3 it would be
  // 31.9, and the nearest distance applies.
  boom.Distance = std::max(boom.Distance * clear * 0.85F, NearestDistance);
  return true;
}

View FollowCamera::Follow(const Subject& subject, DrivingView mode, float seconds) {
  Boom wanted = subject.Thrown ? BehindDriver(subject) : BehindCar(subject, mode);
  float rate = !subject.Thrown ? DrivingRate : subject.Landed ? LandedRate : FlightRate;
  if (subject.Thrown && subject.Speed < DodgeSpeed) {
    // `Dodge` changes `wanted` in place; its result only selects the quicker rate, so that a
    // landed driver is not hidden for long.
    rate = Dodge(subject.Position, wanted) ? FlightRate : rate;
  }

  // The first frame, and the one after a `Cut`, take the whole step.
  const float share = Settled ? Ease(rate, seconds) : 1;
  Settled = true;
  Now.Yaw += Turn(Now.Yaw, wanted.Yaw) * share;
  Now.Pitch = std::lerp(Now.Pitch, wanted.Pitch, share);
  Now.Distance = std::lerp(Now.Distance, wanted.Distance, share);
  Now.Lift = std::lerp(Now.Lift, wanted.Lift, share);
  Now.FieldOfView = std::lerp(Now.FieldOfView, wanted.FieldOfView, share);

  // Tested only after `Now` has been eased, so that leaving the driver's view starts from a
  // current boom. Looking back uses the outside view, turned by half a turn.
  if (!subject.Thrown && mode == DrivingView::Driver && !subject.LooksBack) {
    return {subject.Eyes, subject.Eyes + subject.Heading * 100.F - Up * 6.F, Now.FieldOfView};
  }
  const glm::vec3 look = subject.Position + Up * Now.Lift;
  const float yaw = Now.Yaw + (subject.LooksBack ? FullTurn / 2 : 0);
  return {look - Direction(yaw, -Now.Pitch) * Now.Distance, look, Now.FieldOfView};
}

}  // namespace host
