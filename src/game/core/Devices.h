#pragma once

#include <map>
#include <string_view>

#include "platform/Input.h"
#include "platform/Services.h"

namespace core {

struct JoystickModule;

/// The default bindings of the input devices. Defines the loader module "InputDevices\Input" and the
/// joysticks' modules, so it must live as long as modules are run.
class Devices {
 public:
  Devices(platform::Modules& modules, platform::Variables& variables, const platform::Input& input);
  explicit Devices(const platform::Services& host) : Devices(host.Modules, host.Variables, host.Input) {}
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;

  /// Writes the bindings of the joystick module that ran last under the prefix `instanceId`.
  void configuredevice(std::string_view instanceId);

  /// Reads the pressure of every joystick key.
  void CheckPressure();
  /// Whether a joystick key's pressure rose by more than 0.1 since its last reading; true for other keys.
  [[nodiscard]] bool PressureChanged(platform::KeyCode key);

 private:
  platform::Variables& Variables;
  const platform::Input& Input;
  const JoystickModule* Joystick;
  std::map<platform::KeyCode, double> JoystickPressures;
};

}  // namespace core
