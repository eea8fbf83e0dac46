#pragma once

#include <optional>

#include "host/audio/SoundService.h"
#include "host/frame/FrameCost.h"
#include "host/frame/Host.h"
#include "host/frame/Painter.h"
#include "host/frame/TickClock.h"
#include "host/frame/UiPointer.h"
#include "host/input/InputService.h"
#include "host/net/Network.h"
#include "host/ui/Ui.h"
#include "host/window/Desktop.h"
#include "host/window/QuitSignals.h"
#include "host/world/World.h"
#include "platform/FacebookBridge.h"
#include "platform/SteamBridge.h"

namespace host {

/// The host's parts; each may use those before it.
struct Host::State {
  State(Host& host, const HostOptions& options);

  const HostOptions Options;
  /// A simulated host leaves the signals alone.
  std::optional<QuitSignals> Signals;

  SystemParts System;
  Ui Layouts;
  UiPointer Pointer;
  InputService Input;
  SoundService Sounds;
  host::Network Network;
  host::World World;
  platform::FacebookBridge NoFacebook;
  platform::SteamBridge NoSteam;
  const platform::Services Services;

  /// A simulated host has no desktop, and makes an offscreen window when it is first asked to draw.
  std::optional<host::Desktop> Desktop;
  std::optional<Window> Offscreen;
  std::optional<host::Painter> Painter;
  bool DrawsUnseen = false;

  FrameCost Cost;
  std::function<void(const FrameCost&)> Observer;

  TickClock Ticks{TicksPerSecond};
  double SinceWatchPoll = 0;
  bool Ending = false;
  /// After a signal nobody may be there to close a message box.
  bool Signalled = false;
};

}  // namespace host
