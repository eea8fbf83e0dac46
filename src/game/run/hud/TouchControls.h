#pragma once

#include <string_view>

#include "game/run/hud/Hud_Button.h"

namespace menu {
struct Context;
}

namespace run {

constexpr std::string_view GasKey = "RVK_SCREENBUTTON_0";
constexpr std::string_view BrakeKey = "RVK_SCREENBUTTON_1";
constexpr std::string_view BoostKey = "RVK_SCREENBUTTON_2";
constexpr std::string_view ExtraJumpKey = "RVK_SCREENBUTTON_3";
constexpr std::string_view EjectKey = "RVK_SCREENBUTTON_5";

/// The HUD's five buttons, with their touch areas and the hints that go with them.
class TouchControls {
 public:
  TouchControls(const menu::Context& game, const platform::Item& hud);

  /// Hands the touch areas to the input, as parts of the whole screen.
  void DefineTouchAreas();
  /// Introduces one button at each step of the countdown, from 3 to 0.
  void Countdown(int step);
  /// Lights the buttons that are held.
  void Update(bool aiming);

  /// Takes the driving buttons away.
  void Eject(bool extraJumpsLeft);
  void SetExtraLaunchCount(int count);
  /// Takes every button away.
  void Finish();

  Hud_Button GasButton;
  Hud_Button BoostButton;
  Hud_Button BrakeButton;
  Hud_Button EjectButton;
  Hud_Button ExtraJumpButton;

 private:
  const menu::Context& Game;
  platform::Item Menu;
};

}  // namespace run
