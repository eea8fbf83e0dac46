/*
 * Connects the joystick tables to the configuration variables and tracks joystick pressure.
 * Running a joystick's loader module only selects its table; `configuredevice` copies the selected
 * table out later, so without such a run it uses the one for unknown joysticks. `CheckPressure`
 * takes the readings that `PressureChanged` compares with and then replaces.
 */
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

Devices::Devices(platform::Modules& modules, platform::Variables& variables, const platform::Input& input)
    : Variables(variables), Input(input), Joystick(&JoystickModules().front()) {
  modules.Define("InputDevices\\Input", [this, &modules] {
    for (const std::string_view device : FixedDevices) {
      modules.Run(fmt::format("InputDevices\\{}", device));
    }
    // With no readings left, no joystick key reports a change until `CheckPressure` runs again.
    JoystickPressures.clear();
  });
  for (const JoystickModule& joystick : JoystickModules()) {
    modules.Define(joystick.ModuleName(), [this, &joystick] { Joystick = &joystick; });
  }
}

void Devices::configuredevice(std::string_view instanceId) {
  Variables.Set(fmt::format("{}_Configured", instanceId), "1");
  for (const auto& [slot, key] : Joystick->Bindings()) {
    Variables.Set(fmt::format("{}_{}", instanceId, slot), key);
  }
}

void Devices::CheckPressure() {
  for (platform::KeyCode key = platform::FirstJoystickKey; key <= platform::LastJoystickKey; ++key) {
    JoystickPressures[key] = Input.Pressure(key);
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
  const double now = Input.Pressure(key);
  // The new reading is stored whatever the answer, so going from 0.20 to 0.35 counts once, while a
  // slow rise in steps of 0.05 does not count at all.
  return now - std::exchange(reading->second, now) > NoticeableRise;
}

}  // namespace core
