#pragma once

#include <cstdint>
#include <random>

#include "platform/Geometry.h"

namespace playtest {

class Pilot;

/// Plays at random, to find what no sensible player would. The same seed gives the same steps.
class Monkey {
 public:
  Monkey(playtest::Pilot& pilot, std::uint32_t seed) : Pilot(pilot), Dice(seed) {}

  /// Each step is a key, a click, a drag or a short wait. Should one quit the game, it is started again.
  void Play(int steps);

 private:
  void Step();
  int Below(std::size_t limit);
  /// Mostly on something that takes the pointer.
  platform::Point Spot();

  playtest::Pilot& Pilot;
  std::mt19937 Dice;
};

}  // namespace playtest
