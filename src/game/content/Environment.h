#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/Services.h"
#include "platform/Textures.h"

namespace content {

/// What every piece of content works with: the host, and the queue in which unlocks are announced.
struct Environment {
  const platform::Services& Host;
  std::deque<std::string>& UnlockPopups;

  [[nodiscard]] std::string Translate(std::string_view key) const;
  void Log(std::string_view line) const;
  [[nodiscard]] platform::Texture LoadPicture(std::string_view path) const;
  /// Queues the text of `messageKey` with the text of `titleKey` in its slot.
  void AnnounceUnlock(std::string_view messageKey, std::string_view titleKey) const;
};

}  // namespace content
