/*
 * Checks how SDL events become key, pointer and joystick input. Hand-made events go straight to
 * Window through Send, while those of a virtual joystick pass through SDL's queue, which Pump
 * empties. Window passes the outcome on to Input, and the tests then look up held keys or read the
 * log from Events.
 */
#include <SDL.h>

#include "host/window/SdlInput.h"
#include "support/InputFixture.h"

namespace {

struct SdlInputTest : support::InputFixture {
  // SDL may otherwise ignore joysticks while none of the program's windows has the focus.
  SdlInputTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

  /// The picture is twice the UI's size, with a bar of 100 on either side.
  void Send(const SDL_Event& event) { Window.Handle(event, {100, 0, 1800, 1000}, {900, 500}); }

  void Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      Send(event);
    }
  }

  SDL_Joystick* Plug(SDL_JoystickType type) {
    Device = SDL_JoystickAttachVirtual(type, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 1);
    Pump();
    // SDL finds a joystick by its instance id only while it is open, so the result is null unless
    // Window opened the device during Pump.
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(Device));
  }

  // Names come in the order of their key codes, not of pressing. Pumping first lets changes to the
  // virtual joystick arrive.
  std::vector<std::string> KeysDown() {
    Pump();
    std::vector<std::string> names;
    for (platform::KeyCode key = 0; key <= platform::LastJoystickKey; ++key) {
      if (Input.IsDown(key)) {
        names.push_back(Input.NameOf(key));
      }
    }
    return names;
  }

  host::SdlInput Window{Input};
  int Device = -1;
};

TEST_F(SdlInputTest, KeysArriveByTheirPlaceOnTheKeyboard) {
  for (const auto& [scancode, name] : {std::pair{SDL_SCANCODE_RETURN, "RETURN"},
                                       {SDL_SCANCODE_KP_ENTER, "ENTER"},
                                       {SDL_SCANCODE_LEFT, "LEFT"},
                                       {SDL_SCANCODE_R, "R"},
                                       {SDL_SCANCODE_SPACE, "SPACE"},
                                       {SDL_SCANCODE_LCTRL, "LCONTROL"}}) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = scancode}}});
    EXPECT_TRUE(Input.IsDown(Key(name))) << name;
    // No key-up is sent: losing the focus has to let go of the key.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input.IsDown(Key(name))) << name;
  }
}

TEST_F(SdlInputTest, TheMouseAndFingersArriveInUiUnits) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 40}});
  Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25F, .y = 0.5F}});
  // The mouse gives (300 - 100) / 2 = 100 and 40 / 2 = 20. A finger's place is a share of the
  // whole 2000 by 1000 window: (0.25 * 2000 - 100) / 2 = 200 and 0.5 * 1000 / 2 = 250. The right
  // button leaves no trace.
  EXPECT_EQ(Events(), "press(100,20) release press(200,250)");
}

TEST_F(SdlInputTest, AKnownPadReportsOnlyTheXboxKeys) {
  SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  // A trigger at its minimum is at rest, whereas the stick at its minimum is pushed up.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_THAT(KeysDown(),
              testing::ElementsAre("RVK_XBOX0_START", "RVK_XBOX0_LTHUMB_UP", "RVK_XBOX0_RIGHTTRIGGER"));
  // Unplugged with its keys still held, which must free them.
  SDL_JoystickDetachVirtual(Device);
  EXPECT_THAT(KeysDown(), testing::IsEmpty());
}

TEST_F(SdlInputTest, AWheelReportsTheJoystickKeysWithLeftPositive) {
  SDL_Joystick* wheel = Plug(SDL_JOYSTICK_TYPE_WHEEL);
  ASSERT_NE(wheel, nullptr);
  EXPECT_THAT(Events(), testing::HasSubstr("Joystick"));
  SDL_JoystickSetVirtualHat(wheel, 0, SDL_HAT_LEFTUP);
  SDL_JoystickSetVirtualButton(wheel, 7, 1);
  SDL_JoystickSetVirtualAxis(wheel, 0, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_THAT(KeysDown(), testing::ElementsAre("RVK_JOY_POV_UP", "RVK_JOY_POV_LEFT", "RVK_JOY_BUTTON7",
                                               "RVK_JOY_POSX_POS"));
}

}  // namespace
