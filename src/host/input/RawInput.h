#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Input.h"
#include "platform/Math.h"

namespace host {

/// Tells the pads apart; never negative.
using PadId = int;
using FingerId = std::int64_t;

/// The mouse is one more finger, and the only one that moves without being down.
constexpr FingerId Mouse = -1;

struct UsbProduct {
  std::uint16_t Vendor = 0;
  std::uint16_t Product = 0;
};

/// The input as the window or a script feeds it. Each event reaches the game inside the call.
/// Positions are in virtual UI units.
class RawInput {
 public:
  virtual ~RawInput() = default;

  /// Takes any key, a screen button or a pad's too. A repeat does nothing, but Backspace types again.
  virtual void KeyDown(platform::KeyCode key) = 0;
  virtual void KeyUp(platform::KeyCode key) = 0;
  /// Any number of UTF-8 characters.
  virtual void Type(std::string_view text) = 0;

  /// The first finger down is the layouts' pointer and holds "RVK_MOUSE0"; all fingers hold screen buttons.
  virtual void FingerDown(FingerId finger, platform::Point position) = 0;
  virtual void FingerMoved(FingerId finger, platform::Point position) = 0;
  virtual void FingerUp(FingerId finger, platform::Point position) = 0;
  /// Positive notches turn the wheel away from the player.
  virtual void Scroll(double notches) = 0;

  /// Announces a pad that reports the `JOY` keys. One that reports the `XBOX0` keys needs no announcing.
  virtual void JoystickPlugged(PadId pad, UsbProduct product) = 0;
  /// `pressure` runs from 0 to 1.
  virtual void PadKey(PadId pad, platform::KeyCode key, double pressure) = 0;
  virtual void PadUnplugged(PadId pad) = 0;
  /// The device's raw acceleration.
  virtual void Tilt(platform::Vector acceleration) = 0;

  /// Lets go of every key and finger, as when the window loses the focus.
  virtual void ReleaseAll() = 0;
};

}  // namespace host
