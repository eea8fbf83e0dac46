#pragma once

#include <string>

#include "balance/Stuntman.h"
#include "benchmark/Samples.h"

namespace host {
struct FrameCost;
}

namespace benchmark {

/// What a stretch of play cost, in seconds.
struct Recording {
  /// The frames that loaded a level, up to the end of its first picture.
  Samples Loads;
  /// The others that were drawn, whole.
  Samples Frames;
  Samples Logic;
  /// From the end of the countdown on.
  Samples Ticks;
};

/// One game that is played and drawn offscreen, as fast as it goes.
class Session {
 public:
  Session();

  /// Loads a stunt, plays its attempt of that number and asks for a retry. Besides the two loads, only every
  /// `drawEvery`th frame is drawn.
  Recording PlayStunt(const std::string& stunt, int attempt, int drawEvery);
  /// Looks at the main menu, and leafs through the stunts, the cars and the drivers.
  Recording BrowseGarage();

  /// In bytes.
  [[nodiscard]] double Memory();

 private:
  void Begin(int drawEvery);
  void Note(const host::FrameCost& cost);

  balance::Stuntman Stuntman;
  playtest::Pilot& Pilot = Stuntman.Controls();
  Recording Current;
  int DrawEvery = 1;
};

}  // namespace benchmark
