#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Services.h"

namespace core {
class Audio;
class KeyListeners;
class Random;
class Scheduler;
}  // namespace core

namespace content {
class Content;
}

namespace menu {

class Dispatch;
class Navigator;
struct SharedState;

/// What every screen and widget works with. It outlives them all.
struct Context {
  const platform::Services& Host;
  /// Counts seconds and advances every frame.
  core::Scheduler& GameThread;
  /// Counts physics ticks and stands still while the run is paused.
  core::Scheduler& PhysicsThread;
  core::Scheduler& PostPhysicsThread;
  core::KeyListeners& Keys;
  core::Audio& Audio;
  core::Random& Random;
  content::Content& Content;
  Dispatch& Menus;
  menu::Navigator& Navigator;
  SharedState& Shared;

  [[nodiscard]] std::string Translate(std::string_view key) const;
  void Log(std::string_view line) const;
  /// Plays one of the sound files that match a name or a pattern.
  void PlaySound(std::string_view wildcard) const;
  /// The size of the screen in layout units.
  [[nodiscard]] platform::Size VirtualSize() const;
};

}  // namespace menu
