/*
 * Holds the default keys of known joysticks and turns a table row into pairs of variable and key.
 * Each list is one string of words, and a key belongs to the slot at the same position, so the
 * order of the words is the contract between the two strings. `Bindings` walks both in step, and
 * `ModuleName` gives the name under which a row can be selected.
 */
#include "game/core/JoystickModules.h"

#include <fmt/core.h>

#include <algorithm>

namespace core {
namespace {

using PadMenu = JoystickModule::PadMenu;

constexpr std::string_view HatDriver = "POV_LEFT POV_RIGHT POV_UP POV_DOWN";
constexpr std::string_view StickDriver = "POSX_POS POSX_NEG POSY_POS POSY_NEG";
constexpr std::string_view PedalDriver = "POSX_POS POSX_NEG SLIDER0_POS SLIDER0_NEG";

constexpr std::string_view XboxMenu = "BUTTON0 BUTTON1 BUTTON7 POV_LEFT POV_DOWN POV_UP POV_RIGHT";
constexpr std::string_view XboxCar =
    "POSZ_POS POSZ_NEG BUTTON1 BUTTON0 BUTTON6 BUTTON5 BUTTON9 POV_DOWN POV_UP BUTTON3 BUTTON4 POV_LEFT "
    "POV_RIGHT";
constexpr std::string_view LogitechPadMenu = "BUTTON1 BUTTON2 BUTTON9 POV_LEFT POV_DOWN POV_UP POV_RIGHT";
constexpr std::string_view LogitechPadCar =
    "BUTTON7 BUTTON6 BUTTON2 BUTTON1 BUTTON8 BUTTON5 BUTTON11 POV_DOWN POV_UP BUTTON3 BUTTON4 POV_LEFT "
    "POV_RIGHT";

// The row without a product must stay first, since the first row serves unknown joysticks. An
// empty list leaves its variables alone, while "-" writes the empty text to them.
constexpr JoystickModule Modules[] = {
    {.PadMenuKeys = PadMenu::Leave},
    // Trust FF380 Force Feedback RaceMaster
    {"005F06D6", PadMenu::Bind, "BUTTON7 BUTTON6 BUTTON4 POV_LEFT POV_DOWN POV_UP POV_RIGHT", HatDriver,
     "POSY_POS POSY_NEG BUTTON7 BUTTON6 BUTTON0 BUTTON2 - BUTTON3 BUTTON5 BUTTON1 BUTTON1 - -"},
    // XBOX 360 For Windows (Controller)
    {"028E045E", PadMenu::Clear, XboxMenu, StickDriver, XboxCar},
    // Logitech Dual Action USB
    {"C216046D", PadMenu::Bind, LogitechPadMenu, StickDriver, LogitechPadCar},
    // Logitech RumblePad 2 USB
    {"C218046D", PadMenu::Bind, LogitechPadMenu, StickDriver, LogitechPadCar},
    // XUSB Gamepad (Controller)
    {"C242046D", PadMenu::Leave, XboxMenu, StickDriver, XboxCar},
    // Logitech WingMan Formula Force GP USB
    {"C293046D", PadMenu::Bind, "", PedalDriver,
     "SLIDER0_POS SLIDER0_NEG BUTTON0 BUTTON1 BUTTON2 - - BUTTON4 - BUTTON3 BUTTON5 - -"},
    // Logitech Driving Force USB
    {"C294046D", PadMenu::Bind, "BUTTON4 BUTTON5 BUTTON11 POV_LEFT POV_DOWN POV_UP POV_RIGHT", HatDriver,
     "SLIDER0_POS SLIDER0_NEG BUTTON7 BUTTON6 BUTTON2 BUTTON1 BUTTON8 BUTTON3 BUTTON10 BUTTON0 BUTTON0 - -"},
    // Logitech G25 Racing Wheel USB
    {"C299046D", PadMenu::Bind, "BUTTON4 BUTTON5 BUTTON15 POV_LEFT POV_DOWN POV_UP POV_RIGHT", HatDriver,
     "SLIDER0_POS SLIDER0_NEG BUTTON4 BUTTON5 BUTTON7 BUTTON1 BUTTON2 BUTTON6 BUTTON17 BUTTON7 BUTTON0 "
     "BUTTON16 BUTTON18"},
    // Logitech MOMO Racing USB
    {"CA03046D", PadMenu::Bind, "BUTTON1 BUTTON0 - - - - -", PedalDriver,
     "SLIDER0_POS SLIDER0_NEG BUTTON1 BUTTON0 BUTTON4 BUTTON6 - BUTTON3 BUTTON5 BUTTON7 BUTTON2 BUTTON8 "
     "BUTTON9"},
    // Logitech Racing Wheel USB
    {"CA04046D", PadMenu::Bind, "BUTTON5 BUTTON4 BUTTON11 POV_LEFT POV_DOWN POV_UP POV_RIGHT", HatDriver,
     "POSY_POS POSY_NEG BUTTON7 BUTTON6 BUTTON2 BUTTON1 BUTTON8 BUTTON3 BUTTON10 BUTTON0 BUTTON0 - -"},
    // Trust FF380 Force Feedback RaceMaster
    {"FF0406A3", PadMenu::Bind, "BUTTON4 BUTTON5 - - - - -", "POSX_POS POSX_NEG POSZ_NEG POSY_POS",
     "POSZ_NEG POSY_POS BUTTON4 BUTTON5 BUTTON2 - - BUTTON3 BUTTON0 BUTTON1 BUTTON1 - -"},
};

// The variables that the lists of keys go to.
constexpr std::string_view KeyboardMenuSlots =
    "MenuKeys[0]_0 MenuKeys[0]_1 MenuKeys[1]_0 MenuKeys[3]_0 MenuKeys[5]_0 MenuKeys[6]_0 MenuKeys[7]_0 "
    "MenuKeys[8]_0 MenuKeys[9]_0";
// Eleven slots, matched by eleven keys or dashes in `Bindings`; the four directions come twice,
// for the thumb stick and then for the D-pad.
constexpr std::string_view PadMenuSlots =
    "MenuKeys[0]_2 MenuKeys[1]_3 MenuKeys[3]_2 MenuKeys[5]_2 MenuKeys[6]_2 MenuKeys[7]_2 MenuKeys[8]_2 "
    "MenuKeys[5]_3 MenuKeys[6]_3 MenuKeys[7]_3 MenuKeys[8]_3";
// The joystick gets suffix _3 for MenuKeys[0], because there the keyboard fills _0 and _1 and the
// pad _2; the other entries have _1 free.
constexpr std::string_view MenuSlots =
    "MenuKeys[0]_3 MenuKeys[1]_1 MenuKeys[3]_1 MenuKeys[5]_1 MenuKeys[6]_1 MenuKeys[7]_1 MenuKeys[8]_1";
constexpr std::string_view DriverSlots =
    "CharacterKeys[0]_0 CharacterKeys[1]_0 CharacterKeys[2]_0 CharacterKeys[3]_0";
constexpr std::string_view CarSlots =
    "ForwardKey_0 ReverseKey_0 HandbrakeKey_0 BoostKey_0 RespawnKey_0 ToggleLightsKey_0 HornKey_0 "
    "LookBackKey_0 ChangeCameraKey_0 CarJumpKey_0 CarUniqueKey_0 PrevTrackKey_0 NextTrackKey_0";

// Cuts the first word off `words`: "BUTTON1 BUTTON2" returns "BUTTON1" and leaves "BUTTON2". At
// the last word `find` gives npos, so the whole rest is taken.
std::string_view TakeWord(std::string_view& words) {
  const std::string_view word = words.substr(0, words.find(' '));
  // The blank goes too, except after the last word, where there is none: for "BUTTON2" 7 + 1 is
  // cut back to 7.
  words.remove_prefix(std::min(word.size() + 1, words.size()));
  return word;
}

}  // namespace

std::string JoystickModule::ModuleName() const {
  // Doubled braces print as single ones, so 028E045E gives
  // InputDevices\{028E045E-0000-0000-0000-504944564944}.
  return Product.empty() ? "InputDevices\\DefaultJoystick"
                         : fmt::format("InputDevices\\{{{}-0000-0000-0000-504944564944}}", Product);
}

std::vector<std::pair<std::string_view, std::string>> JoystickModule::Bindings() const {
  std::vector<std::pair<std::string_view, std::string>> bindings;
  const auto bind = [&](std::string_view slots, std::string_view family, std::string_view keys) {
    // The keys decide the length: if a list had more keys than slots, the surplus would get an
    // empty variable name.
    while (!keys.empty()) {
      const std::string_view key = TakeWord(keys);
      // With the family JOY_, BUTTON7 becomes RVK_JOY_BUTTON7.
      bindings.emplace_back(TakeWord(slots), key == "-" ? "" : fmt::format("RVK_{}{}", family, key));
    }
  };

  bind(KeyboardMenuSlots, "", "RETURN ENTER ESCAPE ESCAPE LEFT DOWN UP RIGHT TAB");
  if (PadMenuKeys == PadMenu::Bind) {
    bind(PadMenuSlots, "XBOX0_",
         "A B START LTHUMB_LEFT LTHUMB_DOWN LTHUMB_UP LTHUMB_RIGHT DPAD_LEFT DPAD_DOWN DPAD_UP DPAD_RIGHT");
  } else if (PadMenuKeys == PadMenu::Clear) {
    bind(PadMenuSlots, "", "- - - - - - - - - - -");
  }
  // Known joysticks also steer with the X axis and have their second handbrake and boost keys
  // cleared; the unknown one ends up with just the nine keyboard pairs.
  if (!Product.empty()) {
    bind("LeftKey_0 RightKey_0 HandbrakeKey_1 BoostKey_1", "JOY_", "POSX_POS POSX_NEG - -");
  }
  bind(MenuSlots, "JOY_", MenuKeys);
  bind(DriverSlots, "JOY_", DriverKeys);
  bind(CarSlots, "JOY_", CarKeys);
  return bindings;
}

std::span<const JoystickModule> JoystickModules() { return Modules; }

}  // namespace core
