#pragma once

#include "host/input/RawInput.h"
#include "host/window/SdlPads.h"
#include "platform/Geometry.h"

union SDL_Event;

namespace host {

/// Hands the window's keyboard, mouse, touch and pad events to the input. Make it after the window.
class SdlInput {
 public:
  explicit SdlInput(RawInput& input);

  /// Takes any event. `picture` is where the virtual UI, of size `ui`, lies in the window, in the units of
  /// SDL's mouse positions.
  void Handle(const SDL_Event& event, platform::Rect picture, platform::Size ui);

 private:
  RawInput& Input;
  SdlPads Pads;
};

}  // namespace host
