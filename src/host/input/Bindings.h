#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/input/RawInput.h"

namespace platform {
class Variables;
}

namespace host {

/// The menu actions come first, in the order in which one key raises them.
enum class Action {
  ToggleMenu,
  Back,
  Proceed,
  MenuLeft,
  MenuDown,
  MenuUp,
  MenuRight,
  Switch,
  Gas,
  Brake,
  SteerLeft,
  SteerRight,
  DriverLeft,
  DriverRight,
  DriverUp,
  DriverDown,
  Handbrake,
  Boost,
  Jump,
  Respawn,
  Horn,
  LookBack,
  ChangeCamera,
};

constexpr int ActionCount = static_cast<int>(Action::ChangeCamera) + 1;

/// What the game calls a menu action; nothing for a driving action.
[[nodiscard]] std::optional<platform::MenuKey> MenuKeyOf(Action action);

/// Where a key is held: on a pad, or on one of these.
using KeySource = PadId;
constexpr KeySource Keyboard = -1;
constexpr KeySource Fingers = -2;

/// Which keys work which actions: the binding variables of the active device together with those of every
/// joystick that is plugged in.
class Bindings {
 public:
  explicit Bindings(const platform::Variables& variables) : Variables(variables) {}

  /// A joystick's own keys work only the actions bound under its own prefix.
  void AddJoystick(PadId pad, std::string prefix);
  void RemoveJoystick(PadId pad);

  /// Each action once, in the order of `Action`.
  [[nodiscard]] std::vector<Action> ActionsOf(platform::KeyCode key, KeySource source) const;

 private:
  [[nodiscard]] bool Binds(const std::string& prefix, Action action, platform::KeyCode key) const;

  const platform::Variables& Variables;
  std::map<PadId, std::string> Joysticks;
};

}  // namespace host
