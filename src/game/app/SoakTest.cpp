/*
 * Plays career races unattended, paced by one timer. Each Update calls Proceed on a cutscene
 * overlay at intervals, cuts the wait short once the local player is done, then advances the
 * timer. Past the limit, Restart takes the next career race or repeats the run.
 */
#include "game/app/SoakTest.h"

#include <fmt/core.h>

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/Random.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/run/Run.h"
#include "platform/Variables.h"

namespace app {
namespace {

constexpr double LongestRace = 300;
constexpr double LingerAfterFinish = 5;
constexpr double ProceedPeriod = 20;
constexpr double NextRaceChance = 0.15;

}  // namespace

void SoakTest::Update(double elapsedTime) {
  if (Game.Host.Variables.Get("Automation") != "1") {
    return;
  }
  if (!AutomationTimer) {
    // Starting at the limit makes the first positive step restart at once, and -1 makes that
    // restart begin race 0.
    AutomationTimer = LongestRace;
    Game.Content.Career.CurrentCareerRace = -1;
  }

  double& timer = *AutomationTimer;
  // Holds for the first second of each period, such as 40 to 41.
  if (auto* overlay = Game.Menus.CutsceneBars(); overlay != nullptr && core::Mod(timer, ProceedPeriod) < 1) {
    overlay->Proceed();
  }
  if (Run.LocalPlayerDone()) {
    // A finish at 100 seconds jumps to 295, leaving 5; 298 stays as it is.
    timer = core::ClampMin(timer, LongestRace - LingerAfterFinish);
  }
  timer += elapsedTime;
  if (timer > LongestRace) {
    timer = 0;
    Restart();
  }
}

void SoakTest::Restart() {
  content::Career& career = Game.Content.Career;
  if (career.CurrentCareerRace == -1 || Game.Random.Fraction() < NextRaceChance) {
    Game.Log(fmt::format("Automated career start race {}", ++career.CurrentCareerRace));
    career.StartCareerRace();
  } else {
    Game.Navigator.RestartRun();
  }
}

}  // namespace app
