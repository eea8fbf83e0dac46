#pragma once

#include <string_view>

#include "playtest/pilot/Pilot.h"

namespace support {

/// The real game on the real host and data, in a temporary home; see `playtest::Pilot` for what it can do.
/// The test fails if an asset was missing.
class GameFixture : public playtest::Pilot {
 public:
  using Pilot::Pilot;
  ~GameFixture();

  /// Plays the splash, which loads the menu scene, and stops at the title screen.
  void ToTitle();
  /// Goes to the title screen if the splash is still on, opens `screen` and lets it fade in.
  void Show(std::string_view screen);
  /// Loads a stunt by the quick start and stops at its overlay.
  void LoadStunt(std::string_view stunt);
  /// Likewise, and goes on until the countdown is over.
  void StartStunt(std::string_view stunt);
};

}  // namespace support
