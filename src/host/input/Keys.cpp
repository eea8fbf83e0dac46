/*
 * Translates between key names, key codes and the words shown to the player. `KeyRuns` lists the
 * keys in compact runs, which `KeyTable` expands, together with the numbered screen and joystick
 * buttons, into one map by name and one by code. The public functions only look things up in that
 * table, which is built at the first lookup and does not change afterwards.
 */
#include "host/input/Keys.h"

#include <fmt/core.h>

#include <map>
#include <unordered_map>

#include "host/system/Names.h"
#include "host/system/Parsing.h"

namespace host::keys {
namespace {

/// Keys with consecutive codes. `Keys` separates them by commas; each is written as the player reads it, and
/// where its name is not that in capitals, the name and a colon stand in front.
struct KeyRun {
  // The code of the first key in `Keys`; each further key gets the next code.
  KeyCode First;
  std::string_view Keys;
  // Stands between "RVK_" and each name, exactly as written here: only the names in `Keys` are
  // turned into capitals.
  std::string_view NamePrefix{};
  std::string_view DisplayPrefix{};
};

// A key's place in its run decides its code, so adding or removing one in the middle shifts all
// that follow. The constants in the header must agree: Grave is the twelfth key from 0x1E, which
// makes it 0x29, the code of `Console`.
constexpr KeyRun KeyRuns[] = {
    {Escape, "Escape,1,2,3,4,5,6,7,8,9,0,Minus,Equals,BACK:Backspace,Tab"},
    {0x10, "Q,W,E,R,T,Y,U,I,O,P,LBRACKET:[,RBRACKET:],Return,LCONTROL:Left Ctrl"},
    {0x1E, "A,S,D,F,G,H,J,K,L,Semicolon,Apostrophe,Grave,LSHIFT:Left Shift,Backslash"},
    {0x2C, "Z,X,C,V,B,N,M,Comma,Period,Slash,RSHIFT:Right Shift,MULTIPLY:Num *,LALT:Left Alt,Space"},
    {0x3A, "CAPITAL:Caps Lock,F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,NUMLOCK:Num Lock,SCROLL:Scroll Lock"},
    {0x47, "NUMPAD7:7,NUMPAD8:8,NUMPAD9:9,SUBTRACT:-,NUMPAD4:4,NUMPAD5:5,NUMPAD6:6,ADD:+", "", "Num "},
    {0x4F, "NUMPAD1:1,NUMPAD2:2,NUMPAD3:3,NUMPAD0:0,DECIMAL:.", "", "Num "},
    {0x57, "F11,F12"},
    {0x90, "PREVTRACK:Previous Track"},
    {0x99, "NEXTTRACK:Next Track"},
    {KeypadEnter, "Enter,RCONTROL:Right Ctrl"},
    {0xB5, "DIVIDE:Num /"},
    {0xB8, "RALT:Right Alt"},
    {0xC7, "Home,Up,PRIOR:Page Up"},
    {0xCB, "Left"},
    {0xCD, "Right"},
    {0xCF, "End,Down,NEXT:Page Down,Insert,Delete"},
    {Mouse0, "MOUSE0:Left Mouse Button"},
    {FirstTilt, "Left,Right,Up,Down", "ACCELEROMETER_", "Tilt "},
    {FirstTilt + TiltCount / 2, "Left,Right,Up,Down", "ANDROID_ACCELEROMETER_", "Tilt "},
    {FirstHandheldKey, "A,B,X,Y,L,R,Start,Left,Right,Up,Down,Thumb Left,Thumb Right", "N3DS_"},
    {FirstPadButton,
     "A,B,X,Y,Back,Start,Left Thumb,Right Thumb,Left Shoulder,Right Shoulder,"
     "DPad Up,DPad Down,DPad Left,DPad Right",
     "XBOX0_", "Pad "},
    {FirstPadAxis, "Left,Right,Up,Down", "XBOX0_LTHUMB_", "Left Stick "},
    {FirstPadAxis + 4, "Left,Right,Up,Down", "XBOX0_RTHUMB_", "Right Stick "},
    {FirstPadAxis + 8, "LEFTTRIGGER:Left Trigger,RIGHTTRIGGER:Right Trigger", "XBOX0_"},
    {FirstJoystickHat, "Up,Right,Down,Left", "JOY_POV_", "Hat "},
    {FirstJoystickAxis,
     "POSX_POS:X+,POSX_NEG:X-,POSY_POS:Y+,POSY_NEG:Y-,POSZ_POS:Z+,POSZ_NEG:Z-,"
     "SLIDER0_POS:Slider 1+,SLIDER0_NEG:Slider 1-,SLIDER1_POS:Slider 2+,SLIDER1_NEG:Slider 2-,"
     "ROTX_POS:RX+,ROTX_NEG:RX-,ROTY_POS:RY+,ROTY_NEG:RY-,ROTZ_POS:RZ+,ROTZ_NEG:RZ-",
     "JOY_", "Axis "},
    {platform::FirstMotionControllerKey,
     "1,2,3,4,Start,Bumper,Trigger,Joystick,Thumb Left,Thumb Right,Thumb Up,Thumb Down", "SIXENSEL_",
     "Left Hand "},
    {platform::FirstMotionControllerKey + 1000,
     "1,2,3,4,Start,Bumper,Trigger,Joystick,Thumb Left,Thumb Right,Thumb Up,Thumb Down", "SIXENSER_",
     "Right Hand "},
    {platform::LastMotionControllerKey + 1, "Left,Right", "SIXENSE_ROTATION_", "Turn "},
};

/// "Left Thumb" becomes "LEFT_THUMB".
std::string AsName(std::string_view words) {
  std::string name(words);
  for (char& letter : name) {
    // Changes spaces and the letters a to z whatever the locale; digits, capitals and underscores
    // stay.
    if (letter == ' ') {
      letter = '_';
    } else if (letter >= 'a' && letter <= 'z') {
      letter = static_cast<char>(letter - 'a' + 'A');
    }
  }
  return name;
}

struct KeyTable {
  struct Names {
    std::string Name;
    std::string Display;
  };

  KeyTable() {
    for (const KeyRun& run : KeyRuns) {
      KeyCode code = run.First;
      for (const std::string_view key : Words(run.Keys, ",")) {
        // "BACK:Backspace" becomes "RVK_BACK", shown as "Backspace". Without a colon the whole
        // entry serves as both: "DPad Up" becomes "RVK_XBOX0_DPAD_UP", shown as "Pad DPad Up".
        const auto colon = key.find(':');
        Add(code++, fmt::format("RVK_{}{}", run.NamePrefix, AsName(key.substr(0, colon))),
            fmt::format("{}{}", run.DisplayPrefix, colon == key.npos ? key : key.substr(colon + 1)));
      }
    }
    AddNumbered(FirstScreenButton, ScreenButtonCount, "RVK_SCREENBUTTON_", "Screen Button");
    AddNumbered(FirstJoystickButton, JoystickButtonCount, "RVK_JOY_BUTTON", "Button");
  }

  void Add(KeyCode code, const std::string& name, const std::string& display) {
    // Only the lookup key is folded; `Keys` keeps the name as spelled, for `NameOf`. A name or
    // code added twice would keep its last entry.
    Codes[Folded(name)] = code;
    Keys[code] = {name, display};
  }

  void AddNumbered(KeyCode first, int count, std::string_view name, std::string_view display) {
    for (int number = 0; number < count; ++number) {
      // Names count from 0 but the player's words from 1: code 2000 is "RVK_SCREENBUTTON_0", shown
      // as "Screen Button 1".
      Add(first + number, fmt::format("{}{}", name, number), fmt::format("{} {}", display, number + 1));
    }
  }

  [[nodiscard]] Names NamesOf(KeyCode key) const {
    const auto found = Keys.find(key);
    return found == Keys.end() ? Names() : found->second;
  }

  std::unordered_map<std::string, KeyCode> Codes;
  std::map<KeyCode, Names> Keys;
};

const KeyTable& Table() {
  // Built inside the function, so a lookup made while other globals are still being set up finds
  // it complete.
  static const KeyTable table;
  return table;
}

}  // namespace

KeyCode CodeOf(std::string_view name) {
  // The name must be folded just as `Add` folds it, or nothing would match.
  const auto found = Table().Codes.find(Folded(name));
  return found == Table().Codes.end() ? None : found->second;
}

std::string NameOf(KeyCode key) { return Table().NamesOf(key).Name; }

// Not unique, so it cannot be turned back into a code: the keyboard's A and the handheld's A both
// read "A".
std::string DisplayName(KeyCode key) { return Table().NamesOf(key).Display; }

}  // namespace host::keys
