/*
 * Keeps the area of each HUD button and whether the button is down. `Follow` works the state out
 * from the held keys and reports a change, so it has to be called again whenever keys, run or
 * menus change. Both arrays are indexed by the distance from the first screen button; `Define`
 * ignores other keys, but `Covers` and `Follow` must be given a screen button.
 */
#include "host/input/ScreenButtons.h"

#include <algorithm>

namespace host {
namespace {

constexpr platform::KeyCode GasButton = keys::FirstScreenButton;
constexpr platform::KeyCode BrakeButton = keys::FirstScreenButton + 1;
constexpr platform::KeyCode BoostButton = keys::FirstScreenButton + 2;
constexpr platform::KeyCode ExtraJumpButton = keys::FirstScreenButton + 3;
constexpr platform::KeyCode EjectButton = keys::FirstScreenButton + 5;

}  // namespace

std::optional<Action> ScreenButtons::ActionOf(platform::KeyCode button) {
  switch (button) {
    case GasButton:
      return Action::Gas;
    case BrakeButton:
      return Action::Brake;
    case BoostButton:
      return Action::Boost;
    case ExtraJumpButton:
      return Action::Jump;
    default:
      return std::nullopt;
  }
}

void ScreenButtons::Define(platform::KeyCode button, platform::Rect area) {
  if (keys::IsScreenButton(button)) {
    Areas[IndexOf(button)] = area;
  }
}

bool ScreenButtons::Covers(platform::KeyCode button, platform::Point position) const {
  return Areas[IndexOf(button)].Contains(position);
}

bool ScreenButtons::Follow(platform::KeyCode button, const HeldKeys& held, bool inRun, bool menuOnTop) {
  // Letting go of the eject button throws the driver, which must not happen behind the pause menu.
  if (button == EjectButton && inRun && menuOnTop && IsDown(button)) {
    return false;
  }
  const bool down = held.IsDown(button) || (inRun && !menuOnTop && IsHeldByKey(button, held));
  const bool changed = down != IsDown(button);
  Down[IndexOf(button)] = down;
  return changed;
}

bool ScreenButtons::IsHeldByKey(platform::KeyCode button, const HeldKeys& held) const {
  // `ActionOf` gives nothing for the eject button, so its link to the jump key is made here.
  const auto action = button == EjectButton ? Action::Jump : ActionOf(button);
  // One jump key serves two buttons, and `JumpEjects` picks one: when true, jump holds only the
  // eject button, otherwise only the extra jump.
  if (!action || (action == Action::Jump && JumpEjects != (button == EjectButton))) {
    return false;
  }
  return std::ranges::any_of(held.All(), [&](const HeldKey& key) {
    return key.Down && !keys::IsScreenButton(key.Key) && Works(key, *action);
  });
}

}  // namespace host
