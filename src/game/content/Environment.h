#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/Services.h"
#include "platform/Textures.h"

namespace content {

/// The few services of the host that content needs: it runs without a window, layouts or a world.
struct HostServices {
  platform::System& System;
  platform::Log& Log;
  platform::Files& Files;
  platform::Variables& Variables;
  platform::Texts& Texts;
  platform::Textures& Textures;
  platform::SteamBridge& Steam;
  platform::EntryPoints& EntryPoints;
};

/// What every piece of content works with: the host, and the queue in which unlocks are announced.
struct Environment {
  HostServices Host;
  std::deque<std::string>& UnlockPopups;

  [[nodiscard]] std::string Translate(std::string_view key) const;
  void Log(std::string_view line) const;
  [[nodiscard]] platform::Texture LoadPicture(std::string_view path) const;
  /// Queues the text of `messageKey` with the text of `titleKey` in its slot.
  void AnnounceUnlock(std::string_view messageKey, std::string_view titleKey) const;
};

}  // namespace content
