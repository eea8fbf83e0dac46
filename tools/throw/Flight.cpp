/*
 * Plays a stunt from a plan without a player. `Drive` steers the car down the runway to the place
 * of the throw; `Play` then launches the driver, holds the planned keys and measures the flight
 * until the recorder counts a finish. The rig must be freshly loaded, since crashes, finishes and
 * hit points are counted from the load.
 */
#include "throw/Flight.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "host/world/level/Level.h"
#include "throw/Rig.h"

namespace stunt {
namespace {

constexpr int MaxDrivingTicks = 30 * host::TicksPerSecond;
/// How far before the throw the car starts to turn, and to aim.
constexpr float TurningDistance = 260;
constexpr float AimingDistance = 150;
constexpr float SteeringPerDegree = 0.45F;

glm::mat4 InLevel(const host::Level& level, const platform::Matrix& matrix) {
  return glm::inverse(level.Origin) * glm::mat4(matrix);
}

bool Drive(Rig& rig, const host::Level& level, const FlightPlan& plan, const Observer& observe) {
  for (int tick = 0; tick < MaxDrivingTicks && rig.Events->Crashes == 0; ++tick) {
    const glm::mat4 car = InLevel(level, rig.Car()->GetMatrix());
    // The distance still to go: at z = -300 with a throw at -60 it is 240, so the car already
    // turns but does not aim yet.
    const float left = plan.EjectAt - car[3].z;
    if (left <= 0) {
      return true;
    }
    // The heading comes from the car's forward axis. Errors beyond 1 / 0.45, about 2.2 degrees,
    // steer fully.
    const float error =
        (left < TurningDistance ? plan.Yaw : 0) - glm::degrees(std::atan2(car[2].x, car[2].z));
    rig.Events->Aim = left < AimingDistance ? plan.Angle : 0;
    rig.Tick({.Gas = 1, .Steer = std::clamp(error * SteeringPerDegree, -1.F, 1.F), .Boost = plan.Boost});
    if (observe) {
      // An estimate from the current speed, held at 1 or more so that a standing car does not
      // divide by 0.
      observe(car[3], -left / std::max(static_cast<float>(rig.Car()->Speed()), 1.F));
    }
  }
  return false;
}

}  // namespace

std::optional<Flight> Play(Rig& rig, const host::Level& level, const FlightPlan& plan,
                           const Observer& observe) {
  rig.Start();
  if (!Drive(rig, level, plan, observe)) {
    return std::nullopt;
  }
  const auto position = [&] { return glm::vec3(InLevel(level, rig.Driver()->BoneMatrix("Butt"))[3]); };
  Flight flight{
      .Start = position(), .CarSpeed = static_cast<float>(rig.Car()->Speed()), .Apex = position().y};
  rig.Driver()->Launch(plan.Angle);
  // The run-up uses the gravity that `Rig::Load` sets; the level's own applies only from the throw
  // on.
  rig.World.SetGravity(level.Gravity);

  for (int tick = 1; rig.Events->Finishes == 0; ++tick) {
    const float time = static_cast<float>(tick) / host::TicksPerSecond;
    const float steers = time >= plan.SteerFrom && time <= plan.SteerUntil ? 1 : 0;
    rig.Tick({.DriverLeft = plan.Left * steers,
              .DriverForward = plan.Forward * steers,
              .Jump = plan.JumpAt && time >= *plan.JumpAt});
    flight.End = position();
    flight.Duration = time;
    flight.Apex = std::max(flight.Apex, flight.End.y);
    // 0 stands for no knock yet, which is unambiguous because the first tick already has a time
    // above 0.
    if (flight.ImpactTime == 0 && rig.Events->HitPoints > 0) {
      flight.Impact = flight.End;
      flight.ImpactTime = time;
    }
    if (observe) {
      observe(flight.End, time);
    }
  }
  return flight;
}

}  // namespace stunt
