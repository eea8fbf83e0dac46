#pragma once

#include "game/menu/Handler.h"

namespace run {

struct RunContext;

/// The overlay of a stunt that has loaded: its title and goal lines, until the player starts the run.
class HUD_CutsceneBars : public menu::Handler {
 public:
  explicit HUD_CutsceneBars(RunContext& run);

  void NextGoalText();

  void Refresh() override;
  void Update(double elapsedTime) override;
  /// Asks for the start, which the next `Update` makes.
  void Proceed() override;
  void ToggleMenu() override;
  void Resume() override;
  void KeyInput(platform::KeyCode key) override;
  void MouseClick(const platform::Item& /*item*/, platform::Point /*position*/) override { Proceed(); }

 private:
  void ShowStunt();
  void ShowGoalText();
  void SlideIn();

  RunContext& Run;
  /// Set until the motion controller has been calibrated.
  bool BlockControls = false;
  bool Starting = false;
  int GoalIndex = 0;
  /// The seconds that a multiplayer server still gives the others to load.
  double StartTimer = 5;
};

}  // namespace run
