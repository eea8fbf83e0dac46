/*
 * Turns a raw acceleration vector into steering and forward tilt, using its direction but not its
 * strength.
 */
#include "game/core/Accelerometer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {
namespace {

constexpr double DeadZone = 0.05;
constexpr double FullLock = 0.6;
constexpr double SteeringCurve = 1.5;
constexpr double EighthTurn = std::numbers::pi / 4;

/// The tilt from level along one axis, in units of 45 degrees.
double Tilt(double component) { return std::acos(std::clamp(component, -1.0, 1.0)) / EighthTurn - 2; }

}  // namespace

platform::Vector GetAccelerometerValues(platform::Vector acceleration) {
  const float length = glm::length(acceleration);
  // Zero, infinite and NaN lengths become a zero vector, for which Tilt gives 0.
  const platform::Vector direction = std::isnormal(length) ? acceleration / length : platform::Vector(0);

  const double sideways = Tilt(direction.x);
  // A tilt of 0.325 gives a lock of 0.5, which the curve below lowers to about 0.35.
  const double lock = std::clamp((std::abs(sideways) - DeadZone) / (FullLock - DeadZone), 0.0, 1.0);
  // Level gives a y of about 1.57, because EighthTurn is added before doubling.
  return {std::copysign(std::pow(lock, SteeringCurve), sideways), (Tilt(direction.y) + EighthTurn) * 2, 0};
}

}  // namespace core
