/*
 * Checks how input devices get their key bindings and how analogue input turns into game values.
 * Modules are run by name, and the device code copies their bindings into variables named after
 * the device and the slot. The tests read those variables, or press keys on the fake input and
 * look at the resulting events. The accelerometer tests call one free function and need no
 * fixture.
 */
#include <cmath>
#include <numbers>

#include "game/core/Accelerometer.h"
#include "game/core/Devices.h"
#include "game/core/JoystickModules.h"
#include "support/InputFixture.h"

namespace {

struct DevicesTest : support::InputFixture {
  core::Devices Devices{System.Modules, System.Variables, Input};
};

TEST_F(DevicesTest, TheLoaderBindsEveryFixedDevice) {
  ASSERT_TRUE(System.Modules.Run("InputDevices\\Input"));
  for (const auto& [variable, key] : {std::pair{"Keyboard_MenuKeys[1]_2", ""},
                                      {"Android_CarJumpKey_1", "RVK_SCREENBUTTON_5"},
                                      {"Touch_MenuKeys[0]_0", "RVK_MOUSE0"},
                                      {"XboxController0_MenuKeys[1]_2", "RVK_XBOX0_B"},
                                      {"Sixense_MenuKeys[1]_3", "RVK_XBOX0_B"},
                                      {"N3DS_CarWeaponKey_1", "RVK_N3DS_L"}}) {
    EXPECT_EQ(System.Variables.Get(variable), key) << variable;
  }
}

TEST_F(DevicesTest, TheJoystickModuleThatRanLastSetsClearsOrLeavesEachSlot) {
  // Every slot starts as "old". An empty key means the module cleared the slot, "old" that it left
  // the slot alone, and anything else that it bound it.
  const struct {
    const char* Product;
    const char* Slot;
    const char* Key;
  } cases[] = {
      {"028E045E", "MenuKeys[8]_3", ""},
      {"C242046D", "MenuKeys[8]_3", "old"},
      {"C216046D", "MenuKeys[8]_3", "RVK_XBOX0_DPAD_RIGHT"},
      {"C293046D", "MenuKeys[0]_3", "old"},
      {"CA03046D", "MenuKeys[8]_1", ""},
      {"C299046D", "NextTrackKey_0", "RVK_JOY_BUTTON18"},
      {"FF0406A3", "LeftKey_0", "RVK_JOY_POSX_POS"},
      {"", "LeftKey_0", "old"},
      {"", "MenuKeys[9]_0", "RVK_TAB"},
      {"", "Configured", "1"},
  };
  for (const auto& [product, slot, key] : cases) {
    System.Variables.Set(std::string("Stick_") + slot, "old");
    // The module has to run before the device is configured, because the configuration takes its
    // bindings from the one that ran last.
    ASSERT_TRUE(System.Modules.Run(core::JoystickModule{.Product = product}.ModuleName())) << product;
    Devices.configuredevice("Stick");
    EXPECT_EQ(System.Variables.Get(std::string("Stick_") + slot), key) << product << " " << slot;
  }
}

TEST_F(DevicesTest, APluggedWheelGetsItsOwnModuleAndOnlyKnownKeys) {
  // The module name joins the two ids with the product first, so this wheel is the C299046D of the
  // table above.
  Input.JoystickPlugged(0, {.Vendor = 0x046D, .Product = 0xC299});
  Devices.configuredevice(Events());
  Input.PadKey(0, Key("JOY_BUTTON15"), 1);
  EXPECT_EQ(Events(), "+Toggle");

  for (const auto& joystick : core::JoystickModules()) {
    for (const auto& [slot, key] : joystick.Bindings()) {
      EXPECT_FALSE(slot.empty()) << joystick.Product;
      // A key name that the input does not know would not survive the way to its code and back.
      EXPECT_EQ(Input.NameOf(Input.CodeOf(key)), key) << joystick.Product;
    }
  }
}

TEST_F(DevicesTest, APressureHasChangedOnceItRoseByMoreThanATenth) {
  const platform::KeyCode axis = Key("JOY_POSX_POS");
  // A plain key has no pressure to compare, so it counts as changed.
  EXPECT_TRUE(Devices.PressureChanged(Key("Q")));
  Input.PadKey(0, axis, 0.3);
  EXPECT_FALSE(Devices.PressureChanged(axis)) << "no reading yet";
  Devices.CheckPressure();
  // The reading starts at 0.3. 0.45 is 0.15 higher and counts, which also makes it the new
  // reading, so the same pressure again does not. A drop to 0.1 never counts.
  for (const auto& [pressure, changed] : {std::pair{0.3, false}, {0.45, true}, {0.45, false}, {0.1, false}}) {
    Input.PadKey(0, axis, pressure);
    EXPECT_EQ(Devices.PressureChanged(axis), changed) << pressure;
  }
}

TEST(Accelerometer, SteersAlongItsCurveWhateverTheStrength) {
  // Tilting to negative x steers positive. Up to at least 0.039 nothing happens, and at 0.5, a
  // tilt of 30 degrees, the steering is already full.
  for (const auto& [x, steering] : {std::pair{0.0, 0.0},
                                    {-0.039, 0.0},
                                    {-0.1, 0.0529},
                                    {-0.3, 0.4816},
                                    {-0.5, 1.0},
                                    {0.2, -0.2299},
                                    {1.0, -1.0}}) {
    // The root makes a vector of length one before scaling, so x is the share of gravity that the
    // expected values belong to.
    const platform::Vector raw = 9.81F * platform::Vector(x, 0, std::sqrt(1 - x * x));
    EXPECT_NEAR(core::GetAccelerometerValues(raw).x, steering, 1e-4) << x;
  }
}

// A vector of length zero has no direction, and dividing by its length would give NaN, so this
// input needs its own answer.
TEST(Accelerometer, NoAccelerationCountsAsLevel) {
  EXPECT_EQ(core::GetAccelerometerValues(platform::Vector(0)), platform::Vector(0, std::numbers::pi / 2, 0));
}

}  // namespace
