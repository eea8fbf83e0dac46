#pragma once

#include <string>

namespace host {
struct EjectZone;
}

namespace balance {

/// What a player sets out to do in one run.
struct Attempt {
  /// The share of the way to the eject point that is driven before the boost; 1 is no boost.
  double BoostFrom = 1;
  /// The line to hold on the runway, from -1 to 1 across the part of it that is safe.
  double Lane = 0;
  /// Frames of steering at the end of the aiming, positive to the left.
  int Flick = 0;
  /// Along the runway.
  double EjectAt = 0;
  double Angle = 0;
  /// Whether the player drives on without ever ejecting.
  bool StaysSeated = false;

  /// Each -1, 0 or 1: the keys held in flight, to the left and forwards.
  int LeanLeft = 0;
  int LeanForward = 0;
  /// Frames after the eject; a negative one is never.
  int LeanAt = 0;
  int JumpAt = -1;
};

/// The attempt of that number. The first hundred spread evenly over what a player would try, and later ones
/// fill the gaps. `gravity` is that of the flight, which lasts longer under a weak one.
Attempt PlanAttempt(int number, const host::EjectZone& zone, double gravity);

std::string Describe(const Attempt& attempt);

}  // namespace balance
