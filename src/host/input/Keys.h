#pragma once

#include <string>
#include <string_view>

#include "platform/Input.h"

namespace host::keys {

using platform::KeyCode;

constexpr KeyCode None = 0;
constexpr KeyCode Escape = 0x01;
constexpr KeyCode Backspace = 0x0E;
constexpr KeyCode Return = 0x1C;
constexpr KeyCode Console = 0x29;
constexpr KeyCode KeypadEnter = 0x9C;

// Each family of keys has a run of codes of its own, in the order of its names.
constexpr KeyCode Mouse0 = 1000;
constexpr KeyCode FirstScreenButton = 2000;
constexpr int ScreenButtonCount = 16;
/// Left, right, up and down, and then the same four once more under their Android names.
constexpr KeyCode FirstTilt = 3000;
constexpr int TiltCount = 8;
constexpr KeyCode FirstHandheldKey = 4000;
constexpr KeyCode FirstPadButton = 5000;
constexpr KeyCode FirstJoystickHat = 6000;
constexpr KeyCode FirstJoystickButton = 6004;
constexpr int JoystickButtonCount = 32;
/// Each axis has two keys, "_POS" and then "_NEG".
constexpr KeyCode FirstJoystickAxis = platform::FirstJoystickKey;
constexpr int JoystickAxisCount = 8;
constexpr KeyCode FirstPadAxis = FirstJoystickAxis + 2 * JoystickAxisCount;

constexpr bool IsScreenButton(KeyCode key) {
  return key >= FirstScreenButton && key < FirstScreenButton + ScreenButtonCount;
}

/// Whether the key is of the `JOY` family.
constexpr bool IsJoystickKey(KeyCode key) {
  return (key >= FirstJoystickHat && key < FirstJoystickButton + JoystickButtonCount) ||
         (key >= FirstJoystickAxis && key < FirstPadAxis);
}

/// Names ignore case; an unknown one gives `None`.
[[nodiscard]] KeyCode CodeOf(std::string_view name);
/// Both names are empty for an unknown code.
[[nodiscard]] std::string NameOf(KeyCode key);
[[nodiscard]] std::string DisplayName(KeyCode key);

}  // namespace host::keys
