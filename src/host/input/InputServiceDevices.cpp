// The half of the input service that turns fingers, pads and tilt into keys.

#include <fmt/core.h>

#include <algorithm>

#include "host/input/InputService.h"
#include "host/input/PointerTarget.h"
#include "platform/EntryPoints.h"
#include "platform/Modules.h"
#include "platform/Variables.h"

namespace host {

void InputService::FingerDown(FingerId finger, platform::Point position) {
  // Taken before the layouts hear of the finger: a listener they add while handling the press gets
  // this id or a later one, and so misses the key events of the same touch.
  const ListenerId newListeners = Listeners.NextId();
  // A press that closes a menu must not go on to hold the screen button beneath it.
  if (IsDriving()) {
    DrivingFingers[finger] = position;
  }
  // One finger at a time is the pointer. Others can still hold screen buttons, but none of them
  // takes over when it lifts; the next finger to come down does.
  if (!PointerFinger) {
    PointerFinger = finger;
    Pointer = position;
    Layouts.PointerMoved(position);
    PressedOnItem = Layouts.PointerPressed(position);
    SetPressure(keys::Mouse0, Fingers, 1, newListeners);
  }
  UpdateTouchedButtons(newListeners);
}

void InputService::FingerMoved(FingerId finger, platform::Point position) {
  // With no pointer finger down only the mouse moves the pointer; while a finger is the pointer,
  // moves of the mouse are ignored.
  if (PointerFinger.value_or(Mouse) == finger) {
    Pointer = position;
    Layouts.PointerMoved(position);
  }
  if (DrivingFingers.contains(finger)) {
    DrivingFingers[finger] = position;
    UpdateTouchedButtons(Listeners.NextId());
  }
}

void InputService::FingerUp(FingerId finger, platform::Point position) {
  const ListenerId newListeners = Listeners.NextId();
  // The finger must be gone before the buttons are worked out again below, or it would go on
  // holding the one under it.
  DrivingFingers.erase(finger);
  // An empty `PointerFinger` equals no finger, so a lift that comes after `ReleaseAll` clicks
  // nothing.
  if (PointerFinger == finger) {
    PointerFinger.reset();
    Pointer = position;
    Layouts.PointerMoved(position);
    Layouts.PointerReleased(position);
    SetPressure(keys::Mouse0, Fingers, 0, newListeners);
  }
  UpdateTouchedButtons(newListeners);
}

void InputService::Scroll(double notches) { Layouts.PointerScrolled(Pointer, notches); }

void InputService::UpdateTouchedButtons(ListenerId newListeners) {
  for (platform::KeyCode button = keys::FirstScreenButton; keys::IsScreenButton(button); ++button) {
    // A button stays held while at least one finger is on it. `IsDriving` is asked again here, so
    // a finger that came down earlier holds nothing once driving has stopped.
    const bool touched = std::ranges::any_of(
        DrivingFingers, [&](const auto& finger) { return Buttons.Covers(button, finger.second); });
    SetPressure(button, Fingers, touched && IsDriving() ? 1 : 0, newListeners);
  }
}

void InputService::JoystickPlugged(PadId pad, UsbProduct product) {
  // The product comes first, each part as four capital hex digits: product 0x12AB of vendor 0x34
  // gives "12AB0034".
  const std::string productId = fmt::format("{:04X}{:04X}", product.Product, product.Vendor);
  const std::string instanceId = "Joystick" + productId;
  // A joystick that was set up before keeps the bindings that were saved for it.
  if (Variables.Get(instanceId + "_Configured") != "1") {
    // The product's own module is tried first, and the default one runs only if that gives false.
    // The device is configured in either case.
    if (!Modules.Run(fmt::format("InputDevices\\{{{}-0000-0000-0000-504944564944}}", productId))) {
      Modules.Run("InputDevices\\DefaultJoystick");
    }
    Game.Program->configuredevice(instanceId);
  }
  Bindings.AddJoystick(pad, instanceId);
}

void InputService::PadKey(PadId pad, platform::KeyCode key, double pressure) {
  SetPressure(key, pad, pressure);
}

void InputService::PadUnplugged(PadId pad) {
  // Walks a copy, because letting a key go may change the list of held keys.
  for (const HeldKey& key : std::vector(Held.All())) {
    if (key.Source == pad) {
      SetPressure(key.Key, pad, 0);
    }
  }
  Bindings.RemoveJoystick(pad);
}

void InputService::Tilt(platform::Vector acceleration) {
  const platform::Vector tilt = Game.Program->GetAccelerometerValues(acceleration);
  // In the order of the tilt keys. A tilt of x 0.3 and y -0.2 gives -0.3, 0.3, -0.2 and 0.2, and
  // the remainder below hands the same four to the Android names, so 3000 and 3004 both get -0.3.
  const double leftRightUpDown[] = {-tilt.x, tilt.x, tilt.y, -tilt.y};
  for (int index = 0; index < keys::TiltCount; ++index) {
    SetPressure(keys::FirstTilt + index, Keyboard, leftRightUpDown[index % std::size(leftRightUpDown)]);
  }
}

void InputService::ReleaseAll() {
  DrivingFingers.clear();
  if (PointerFinger) {
    PointerFinger.reset();
    // Cancelled, not released, so that no item is clicked. The loop below lets go of `Mouse0` with
    // the other held keys.
    Layouts.PointerCancelled();
  }
  for (const HeldKey& key : std::vector(Held.All())) {
    SetPressure(key.Key, key.Source, 0);
  }
  // Comes last, so that a key tapped since the last tick does not count as held in the next one.
  Tapped.reset();
}

}  // namespace host
