/*
 * Passes content's requests for texts, log lines and pictures on to the host's services, and
 * queues announcements of unlocks.
 */
#include "game/content/Environment.h"

#include "game/core/Text.h"
#include "platform/Log.h"
#include "platform/Texts.h"

namespace content {

std::string Environment::Translate(std::string_view key) const { return Host.Texts.Translate(key); }

void Environment::Log(std::string_view line) const { Host.Log.Print(line); }

platform::Texture Environment::LoadPicture(std::string_view path) const { return Host.Textures.Load(path); }

void Environment::AnnounceUnlock(std::string_view messageKey, std::string_view titleKey) const {
  // Both keys are translated before queueing, so the queue holds finished text.
  UnlockPopups.push_back(core::FormatText(Translate(messageKey), {Translate(titleKey)}));
}

}  // namespace content
