#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {

/// Keyboard keys have their PC scan code (set 1); 0 is no key.
using KeyCode = int;

constexpr KeyCode FirstJoystickKey = 200000;
constexpr KeyCode LastJoystickKey = 200025;
constexpr KeyCode FirstMotionControllerKey = 300000;
constexpr KeyCode LastMotionControllerKey = 301104;

enum class KeyEdge { Down, Up };

/// The index that a menu action has in the binding variables.
enum class MenuKey {
  Proceed = 0,
  Back = 1,
  ToggleMenu = 3,
  Left = 5,
  Down = 6,
  Up = 7,
  Right = 8,
  Switch = 9
};

class Input {
 public:
  using ListenerId = std::uint64_t;

  virtual ~Input() = default;

  /// The code of a name such as "RVK_RETURN"; 0 for an unknown one.
  [[nodiscard]] virtual KeyCode CodeOf(std::string_view keyName) const = 0;
  [[nodiscard]] virtual std::string NameOf(KeyCode key) const = 0;
  /// The key's name as a player knows it, such as "Left Shift".
  [[nodiscard]] virtual std::string DisplayName(KeyCode key) const = 0;

  [[nodiscard]] virtual bool IsDown(KeyCode key) const = 0;
  /// How far an analogue key is pressed, from 0 to 1.
  [[nodiscard]] virtual double Pressure(KeyCode key) const = 0;

  /// A listener added while an event is being delivered does not get that event. One may remove itself.
  virtual ListenerId AddListener(KeyCode key, KeyEdge edge, std::function<void()> listener) = 0;
  virtual void RemoveListener(ListenerId listener) = 0;

  /// Makes a pointer inside `area`, in virtual UI units, hold the key during a run.
  virtual void SetScreenButton(KeyCode key, Rect area) = 0;
  /// Takes the motion controller's current position as neutral.
  virtual void CalibrateMotionController() = 0;
};

}  // namespace platform
