/*
 * Drives a single rigid box as a car, with rays in place of wheels. In each step Drive first lets
 * the springs push the body up and find the ground; their grip then decides between tyre forces
 * and steadying in the air, and the rails have the last word on place and speed. The engine and
 * the tyres rewrite the velocity directly, whereas the springs apply impulses. What the springs
 * learn of the ground stays in members for the tyres and for callers.
 */
#include "host/world/physics/Vehicle.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "host/scene/Placements.h"
#include "host/world/Measures.h"
#include "host/world/level/Runway.h"
#include "host/world/physics/Bullet.h"

namespace host {
namespace {

constexpr float Mass = 1200;
/// In kilogram square metres: more than a real car's, which keeps it calm.
constexpr glm::vec3 Inertia{3600, 3600, 1800};
constexpr glm::vec3 CenterOfMass{0, 5, 0};
constexpr float GroundClearance = 6;
constexpr float MaxHalfLength = 30;
constexpr float HalfWidth = 13;

constexpr float RayHeight = 12;
constexpr std::array<glm::vec3, 4> WheelRays = {
    {{10, RayHeight, 16}, {-10, RayHeight, 16}, {10, RayHeight, -16}, {-10, RayHeight, -16}}};
/// How far below rest a wheel still grips.
constexpr float Droop = 5;
/// Accelerations of the whole car for each unit of compression, and for each unit a second.
constexpr float Stiffness = 520;
constexpr float Damping = 38;
/// The gravity under which the springs are at rest.
constexpr float Preload = UsualGravity;
/// Pulls a fast car down over a crest.
constexpr float MaxSuction = 900;

constexpr float GasPush = 340;
constexpr float BoostPush = 500;
constexpr float BrakePush = 700;
constexpr float RollingDrag = 30;
constexpr float ReverseSpeed = 160;

/// In radians a second: slow at speed, where a degree matters.
constexpr float SlowTurnRate = 1.1F;
constexpr float FastTurnRate = 0.3F;
constexpr float FullTurnSpeed = 70;
constexpr float HandbrakeTurn = 2;
/// Rates at which the wheel follows the keys, the car the wheel, and the tyres stop a slide.
constexpr float WheelRate = 11;
constexpr float YawRate = 30;
constexpr float GripRate = 28;
constexpr float HandbrakeGripRate = 3;
constexpr float AirSteadying = 2.5F;
constexpr float RailReach = 60;

// The box starts at least 6 units up, which leaves the ground to the rays, and is at least 6 high:
// a chassis from 0 to 4 gives a box from 6 to 12. Its length is cut to 30 either way.
Collider ChassisCollider(const Bounds& chassis) {
  const glm::vec3 low{chassis.Min.x, std::max(chassis.Min.y, GroundClearance),
                      std::max(chassis.Min.z, -MaxHalfLength)};
  const glm::vec3 high{chassis.Max.x, std::max(chassis.Max.y, low.y + GroundClearance),
                       std::min(chassis.Max.z, MaxHalfLength)};
  const OrientedBox box{glm::translate(glm::mat4(1), (low + high) / 2.F), (high - low) / 2.F};
  return Collider::Of(Shapes{{.Pieces = {{.Box = box}}}}, CenterOfMass);
}

/// The speed along the car after a step.
float Accelerate(const Controls& controls, float speed, float seconds) {
  // The push fades with the square of the speed and is gone at `top`: full gas at 290 of 580 still
  // gives 340 * 0.75 = 255. Above `top` it turns into a drag, of no more than RollingDrag.
  const auto engine = [&](float push, float top) {
    return std::max(push * (1 - speed * std::abs(speed) / (top * top)), -RollingDrag) * seconds;
  };
  // The clamp ends the slowing at a standstill, so that it cannot push the car the other way.
  const auto slowed = [&](float push) { return speed - std::clamp(speed, -push * seconds, push * seconds); };
  if (controls.Handbrake) {
    return slowed(BrakePush / 2);
  }
  if (controls.Brake > 0) {
    // The same key brakes a car that rolls forwards and then reverses it with the weaker GasPush,
    // until it reaches ReverseSpeed.
    const float push = (speed > 0 ? BrakePush : GasPush) * controls.Brake;
    return speed > -ReverseSpeed ? speed - push * seconds : speed;
  }
  if (controls.Boost) {
    return speed + engine(BoostPush, Vehicle::TopBoostSpeed);
  }
  return controls.Gas > 0 ? speed + engine(GasPush * controls.Gas, Vehicle::TopSpeed) : slowed(RollingDrag);
}

}  // namespace

Vehicle::Vehicle(Simulation& simulation, const Runway& runway, const Bounds& chassis,
                 const glm::mat4& placement)
    : Physics(simulation),
      Track(runway),
      Chassis(simulation, ChassisCollider(chassis), {Role::Car}, {.Friction = 0.6F, .Bounciness = 0.5F}, Mass,
              placement) {
  btRigidBody& rigid = Chassis.Rigid();
  rigid.setMassProps(Mass, {Inertia.x, Inertia.y, Inertia.z});
  rigid.updateInertiaTensor();
  rigid.setActivationState(DISABLE_DEACTIVATION);
}

void Vehicle::Place(const glm::mat4& placement, const glm::vec3& velocity) {
  Chassis.Place(placement);
  Chassis.SetVelocity(velocity);
  Chassis.SetSpin(glm::vec3(0));
}

void Vehicle::Drive(const Controls& controls, float seconds) {
  Wheel += (controls.Steer - Wheel) * Ease(WheelRate, seconds);
  const glm::mat4 placement = Placement();
  if (const float grip = ApplySprings(placement, seconds); grip > 0) {
    // Grip scales the time the tyres have to act: with two wheels on the ground, engine, grip and
    // steering get half a step.
    ApplyTyres(controls, placement, seconds * grip);
  } else {
    SteadyInAir(placement, seconds);
  }
  KeepBetweenRails();
}

float Vehicle::ApplySprings(const glm::mat4& placement, float seconds) {
  constexpr float share = 1.F / WheelRays.size();
  const glm::vec3 up = placement[1];
  const glm::vec3 center = Chassis.Center();
  const glm::vec3 velocity = Chassis.Velocity();
  const glm::vec3 spin = Chassis.Spin();
  const float suction = MaxSuction * std::min(glm::length(velocity) / TopSpeed, 1.F);

  float grip = 0;
  glm::vec3 normals{0};
  Ground = Footing::Air;
  Compression = 0;
  for (const glm::vec3& ray : WheelRays) {
    const glm::vec3 from = Moved(placement, ray);
    const auto hit = Physics.Cast(from, from - up * (RayHeight + Droop), Role::Road);
    // Ground tilted more than 60 degrees from the car's own up counts as a wall, not as something
    // to stand on.
    if (!hit || glm::dot(hit->Normal, up) < 0.5F) {
      continue;
    }
    // The ray is 17 units long and starts 12 above rest. A hit at 12/17 of the way gives 0, one
    // halfway gives 3.5, and one at the very end -5.
    const float pressed = RayHeight - hit->Fraction * (RayHeight + Droop);
    const float rising = glm::dot(velocity + glm::cross(spin, from - center), hit->Normal);
    // These are accelerations; at rest four wheels together yield Preload, which just cancels the
    // usual gravity. A stretched spring may pull the car down, but no harder than the suction,
    // which is 0 for a standing car and grows to 900 at TopSpeed.
    const float push = std::max(Preload + Stiffness * pressed - Damping * rising, -suction);
    Chassis.Rigid().applyImpulse(ToMetres(hit->Normal * (push * Mass * share * seconds)),
                                 ToMetres(from - center));

    grip += share;
    normals += hit->Normal;
    Compression += pressed * share;
    // One wheel on the runway is enough, whatever the others touch and in whichever order they are
    // cast.
    Ground = Ground == Footing::Runway || hit->Body.Is == Role::Road ? Footing::Runway : Footing::Elsewhere;
  }
  if (grip > 0) {
    GroundNormal = glm::normalize(normals);
  }
  return grip;
}

void Vehicle::ApplyTyres(const Controls& controls, const glm::mat4& placement, float seconds) {
  // Both directions lie in the ground's plane, so engine and grip follow a slope and leave the
  // velocity along its normal to the springs.
  const glm::vec3 left = glm::normalize(glm::cross(GroundNormal, glm::vec3(placement[2])));
  const glm::vec3 ahead = glm::cross(left, GroundNormal);
  glm::vec3 velocity = Chassis.Velocity();
  const float speed = glm::dot(velocity, ahead);
  velocity += ahead * (Accelerate(controls, speed, seconds) - speed);
  velocity -=
      left * glm::dot(velocity, left) * Ease(controls.Handbrake ? HandbrakeGripRate : GripRate, seconds);
  Chassis.SetVelocity(velocity);

  // Steering fades in up to a speed of 70 and reverses when the car rolls backwards. At full lock,
  // 35 gives about 0.5 * 1.05 = 0.53 radians a second, and 290 gives 0.7.
  const float turn = Wheel * std::clamp(speed / FullTurnSpeed, -1.F, 1.F) *
                     std::lerp(SlowTurnRate, FastTurnRate, std::min(std::abs(speed) / TopSpeed, 1.F)) *
                     (controls.Handbrake ? HandbrakeTurn : 1);
  const glm::vec3 spin = Chassis.Spin();
  Chassis.SetSpin(spin + GroundNormal * (turn - glm::dot(spin, GroundNormal)) * Ease(YawRate, seconds));
}

void Vehicle::SteadyInAir(const glm::mat4& placement, float seconds) {
  // The cross product is the axis that tips the car's up towards the world's, as long as the sine
  // of the tilt. It vanishes for a level car, whose spin then just dies away.
  Chassis.SetSpin(glm::mix(Chassis.Spin(), glm::cross(glm::vec3(placement[1]), {0, 1, 0}) * 1.5F,
                           Ease(AirSteadying, seconds)));
}

void Vehicle::KeepBetweenRails() {
  RailSide = 0;
  glm::mat4 placement = Placement();
  const glm::vec3 position = placement[3];
  const auto cut = Track.At(position.z);
  if (!cut || !cut->Rails || cut->Gap || position.y < cut->Y - Droop || position.y > cut->Y + RailReach) {
    return;
  }
  // The car's side may reach the runway's edge: with a cut 60 wide to each side, the centre may go
  // to 47, and at 50 it is 3 beyond. Past 60 the centre is over the edge and the rail lets go.
  const float beyond = std::abs(position.x) - (cut->HalfWidth - HalfWidth);
  if (beyond <= 0 || beyond > HalfWidth) {
    return;
  }
  // The rail takes the car's outward speed and turns its nose back along the runway.
  RailSide = position.x > 0 ? 1 : -1;
  placement[3].x -= RailSide * beyond;
  Chassis.Place(placement);
  glm::vec3 velocity = Chassis.Velocity();
  // Only outward speed is removed. At the right rail, where RailSide is -1, an x of -20 becomes 0,
  // while 8, already heading inwards, stays.
  velocity.x = RailSide * std::min(velocity.x * RailSide, 0.F);
  Chassis.SetVelocity(velocity);
  // The nose is turned only if it points outwards and the car moves the way it faces. The turn
  // eases off as the nose comes parallel and is capped at 4 radians a second; copysign makes it
  // work facing either way along z.
  if (const float outward = placement[2].x * RailSide; outward > 0 && velocity.z * placement[2].z >= 0) {
    glm::vec3 spin = Chassis.Spin();
    spin.y = -RailSide * std::copysign(std::min(outward * YawRate, 4.F), placement[2].z);
    Chassis.SetSpin(spin);
  }
}

}  // namespace host
