/*
 * Turns a number into a fixed set of choices for one run, and prints such a set as a line of text.
 * Each choice draws on the sequence of its own prime, so the choices do not move in step, and the
 * same number, zone and gravity give the same plan again.
 */
#include "balance/Attempt.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "host/world/level/Level.h"

namespace balance {
namespace {

/// Steps of a prime's square root around a circle: fractions that never bunch up, and differ for each prime.
double Spread(int index, int prime) { return std::fmod(0.5 + index * std::sqrt(prime), 1.0); }

/// From -1 to 1, mostly near 0.
double NearMiddle(double fraction) { return std::pow(2 * fraction - 1, 3); }

/// -1 and 1 each for `share` of the fractions, otherwise 0.
int Direction(double fraction, double share) { return fraction < share ? -1 : fraction > 1 - share ? 1 : 0; }

}  // namespace

Attempt PlanAttempt(int number, const host::EjectZone& zone, double gravity) {
  constexpr int mostFlickFrames = 10;
  constexpr double usualFlightFrames = 200;
  const auto pick = [number](int prime) { return Spread(number, prime); };
  // The time to fall from a given height goes with one over the root of gravity: a quarter of the
  // usual gravity gives 400 frames.
  const double flightFrames = usualFlightFrames * std::sqrt(host::UsualGravity / gravity);

  // A fraction below 0.35 boosts from the start and one above 0.85 not at all. Attempt 0, with 0.5
  // everywhere, boosts from 0.3.
  return {.BoostFrom = std::clamp(2 * pick(5) - 0.7, 0.0, 1.0),
          .Lane = NearMiddle(pick(7)),
          .Flick = static_cast<int>(mostFlickFrames * NearMiddle(pick(11))),
          .EjectAt = std::lerp(zone.From, zone.To, pick(3)),
          .Angle = std::lerp(zone.MinAngle, zone.MaxAngle, pick(2)),
          .LeanLeft = Direction(pick(13), 0.12),
          .LeanForward = Direction(pick(17), 0.25),
          .LeanAt = static_cast<int>(0.6 * flightFrames * pick(23)),
          .JumpAt = pick(19) < 0.5 ? -1 : static_cast<int>(20 + flightFrames * pick(29))};
}

std::string Describe(const Attempt& attempt) {
  // Shows the share driven with the boost, so a BoostFrom of 0.3 reads as 70%.
  return fmt::format(
      "boost {:3.0f}% lane {:+.1f} flick {:+3} eject {:5.0f} angle {:2.0f} lean {:+}{:+}@{:<3} jump {:<3}",
      100 * (1 - attempt.BoostFrom), attempt.Lane, attempt.Flick, attempt.EjectAt, attempt.Angle,
      attempt.LeanLeft, attempt.LeanForward, attempt.LeanAt, attempt.JumpAt);
}

}  // namespace balance
