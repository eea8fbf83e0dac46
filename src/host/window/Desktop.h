#pragma once

#include <chrono>

#include "host/system/VariableWatch.h"
#include "host/window/SdlInput.h"
#include "host/window/Window.h"

namespace host {

struct SystemParts;

/// The player's window at work: its events, the variable "VideoMode" and the real clock.
class Desktop {
 public:
  /// Throws `WindowError`.
  Desktop(std::string_view title, platform::Size size, SystemParts& system, RawInput& input);

  /// Sleeps until the next frame is due, unless the display's refresh has already seen to that, and gives the
  /// seconds since the last frame.
  double BeginFrame();
  /// Passes the waiting events on; `ui` is the virtual UI size. False when the player has closed the window.
  bool HandleEvents(platform::Size ui);
  /// Leaves the picture as it is until the frame is `seconds` old or the player presses something. The next
  /// frame does not count this one's time.
  void Linger(double seconds);
  /// Waits a moment, and takes the presses that came, so that the game never sees them. True when there was
  /// one or the window is being closed.
  bool TakePress();
  /// Changes the video mode when "VideoMode" has changed since the last look.
  void FollowVideoMode();

  host::Window Window;

 private:
  using Clock = std::chrono::steady_clock;

  SystemParts& System;
  SdlInput Events;
  VariableWatch VideoMode;
  platform::Size KnownSize;
  Clock::time_point FrameStart = Clock::now();
};

}  // namespace host
