#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

/// The default bindings of one kind of pad or wheel.
struct JoystickModule {
  /// What the module does with the menu slots of the first Xbox pad.
  enum class PadMenu { Bind, Clear, Leave };

  /// The USB product id and then the vendor id, in hexadecimal; empty for any unknown joystick.
  std::string_view Product;
  PadMenu PadMenuKeys = PadMenu::Bind;
  /// Keys without "RVK_JOY_", separated by blanks, "-" for none. The menu's are Proceed, Back, ToggleMenu,
  /// left, down, up and right; the driver's left, right, up and down; the car's gas, brake, handbrake, boost,
  /// respawn, lights, horn, look back, camera, jump, special, previous track and next track.
  std::string_view MenuKeys;
  std::string_view DriverKeys;
  std::string_view CarKeys;

  [[nodiscard]] std::string ModuleName() const;
  /// Variable names without the joystick's prefix, each with a key name or the empty text.
  [[nodiscard]] std::vector<std::pair<std::string_view, std::string>> Bindings() const;
};

/// The first is the module for unknown joysticks.
[[nodiscard]] std::span<const JoystickModule> JoystickModules();

}  // namespace core
