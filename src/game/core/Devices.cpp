#include "game/core/Devices.h"

#include <fmt/core.h>

#include <utility>

#include "game/core/JoystickModules.h"
#include "platform/Modules.h"
#include "platform/Variables.h"

namespace core {
namespace {

constexpr std::string_view FixedDevices[] = {"Keyboard",        "Android", "Touch",
                                             "XboxController0", "Sixense", "N3DS"};
constexpr double NoticeableRise = 0.1;

}  // namespace

Devices::Devices(const platform::Services& host) : Host(host), Joystick(&JoystickModules().front()) {
  Host.Modules.Define("InputDevices\\Input", [this] {
    for (const std::string_view device : FixedDevices) {
      Host.Modules.Run(fmt::format("InputDevices\\{}", device));
    }
    JoystickPressures.clear();
  });
  for (const JoystickModule& joystick : JoystickModules()) {
    Host.Modules.Define(joystick.ModuleName(), [this, &joystick] { Joystick = &joystick; });
  }
}

void Devices::configuredevice(std::string_view instanceId) {
  Host.Variables.Set(fmt::format("{}_Configured", instanceId), "1");
  for (const auto& [slot, key] : Joystick->Bindings()) {
    Host.Variables.Set(fmt::format("{}_{}", instanceId, slot), key);
  }
}

void Devices::CheckPressure() {
  for (platform::KeyCode key = platform::FirstJoystickKey; key <= platform::LastJoystickKey; ++key) {
    JoystickPressures[key] = Host.Input.Pressure(key);
  }
}

bool Devices::PressureChanged(platform::KeyCode key) {
  if (key < platform::FirstJoystickKey || key > platform::LastJoystickKey) {
    return true;
  }
  const auto reading = JoystickPressures.find(key);
  if (reading == JoystickPressures.end()) {
    return false;
  }
  const double now = Host.Input.Pressure(key);
  return now - std::exchange(reading->second, now) > NoticeableRise;
}

}  // namespace core
