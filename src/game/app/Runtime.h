#pragma once

#include <cstdint>

#include "game/core/Audio.h"
#include "game/core/Devices.h"
#include "game/core/KeyListeners.h"
#include "game/core/Random.h"
#include "game/core/Scheduler.h"
#include "platform/Services.h"

namespace app {

/// What the game's logic runs on. It lasts as long as the program.
struct Runtime {
  Runtime(const platform::Services& host, std::uint32_t seed) : Host(host), Random(seed) {}

  const platform::Services Host;
  core::Random Random;
  core::Scheduler GameThread{Host.Log, 1};
  core::Scheduler PhysicsThread{Host.Log, core::TicksPerSecond};
  core::Scheduler PostPhysicsThread{Host.Log, core::TicksPerSecond};
  core::KeyListeners Keys{Host.Input, PhysicsThread};
  core::Audio Audio{Host, PhysicsThread};
  core::Devices Devices{Host};
};

}  // namespace app
