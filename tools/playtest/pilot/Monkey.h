#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string_view>

#include "platform/Geometry.h"

namespace playtest {

class Pilot;

/// Plays at random, to find what no sensible player would. The same seed gives the same steps.
///
/// It throws `Failure` on a negative balance and on a thread of the game that ended in an error. A step that
/// hangs aborts the program.
class Monkey {
 public:
  Monkey(playtest::Pilot& pilot, std::uint32_t seed) : Pilot(pilot), Dice(seed) {}

  /// Each step is a key, a click, a drag or a short wait. Should one quit the game, it is started again.
  void Play(int steps);
  /// Plays on, going back as often as not, until the main menu is reached. Throws `Failure` on a dead end.
  void FindWayOut();

 private:
  void Step(void (Monkey::*move)());
  void Retreat();
  /// The key that the platform's own device has for it, if any.
  void PressMenuKey(int action);
  void MakeMove();
  void CheckLog() const;
  void LetGo();
  int Below(std::size_t limit);
  /// Mostly on something that takes the pointer.
  platform::Point Spot();

  playtest::Pilot& Pilot;
  std::mt19937 Dice;
  /// The keys that stay down over several steps.
  std::set<std::string_view> Held;
};

}  // namespace playtest
