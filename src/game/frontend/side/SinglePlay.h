#pragma once

#include "game/menu/MenuScreen.h"

namespace content {
class GameMode;
}

namespace frontend {

/// Moves `x` towards `y` by the share `z` of the way, but by `max` at most; closer than `min`, it arrives.
double SmartLerp(double x, double y, double z, double min, double max);

/// The carousel of game modes. It passes over the empty slots of the mode list.
class SinglePlay : public menu::MenuScreen {
 public:
  explicit SinglePlay(menu::Context& game);

  void Up() override { Turn(-1); }
  void Down() override { Turn(1); }
  void Left() override { Turn(-1); }
  void Right() override { Turn(1); }
  void Back() override { Leave(menu::ScreenId::MainMenu); }
  void Proceed() override;
  void Update(double elapsedTime) override;

 private:
  void Turn(int direction);
  void UpdateSelection();
  void ShowSpinner();
  /// The position wraps around; null for an empty slot.
  [[nodiscard]] content::GameMode* ModeAt(int position) const;
  [[nodiscard]] bool IsCareer() const;

  /// The chosen position, which is not bounded, and where the carousel is on its way there.
  int Target;
  double Spinner;
};

}  // namespace frontend
