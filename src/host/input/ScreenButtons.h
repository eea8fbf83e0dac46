#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "host/input/HeldKeys.h"
#include "host/input/Keys.h"

namespace host {

/// The buttons on the run's HUD. A finger holds one and thereby works an action; a physical key for that
/// action holds the button too, but then the button works nothing, so the two cannot keep each other held.
class ScreenButtons {
 public:
  /// The action that a finger on the button works whatever the bindings say.
  [[nodiscard]] static std::optional<Action> ActionOf(platform::KeyCode button);

  void Define(platform::KeyCode button, platform::Rect area);
  [[nodiscard]] bool Covers(platform::KeyCode button, platform::Point position) const;

  /// The jump key holds the eject button if pressed with the driver in the car, else the extra jump.
  void JumpPressed(bool driverOut) { JumpEjects = !driverOut; }

  [[nodiscard]] bool IsDown(platform::KeyCode button) const { return Down[IndexOf(button)]; }
  /// Makes the button follow the keys that are held; true when that changed it.
  bool Follow(platform::KeyCode button, const HeldKeys& held, bool inRun, bool menuOnTop);

 private:
  static std::size_t IndexOf(platform::KeyCode button) {
    return static_cast<std::size_t>(button - keys::FirstScreenButton);
  }
  [[nodiscard]] bool IsHeldByKey(platform::KeyCode button, const HeldKeys& held) const;

  std::array<platform::Rect, keys::ScreenButtonCount> Areas;
  std::bitset<keys::ScreenButtonCount> Down;
  bool JumpEjects = true;
};

}  // namespace host
