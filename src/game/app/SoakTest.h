#pragma once

#include <optional>

#include "game/menu/Context.h"

namespace run {
class Run;
}

namespace app {

/// While "Automation" is 1, starts and restarts races unattended.
class SoakTest {
 public:
  SoakTest(menu::Context& game, run::Run& run) : Game(game), Run(run) {}

  void Update(double elapsedTime);

 private:
  void Restart();

  menu::Context& Game;
  run::Run& Run;
  /// Seconds since the last restart; absent until the test first runs.
  std::optional<double> AutomationTimer;
};

}  // namespace app
