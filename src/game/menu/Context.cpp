/*
 * Forwards translation, logging, sound and the screen size to the host's services and the audio.
 */
#include "game/menu/Context.h"

#include "game/core/Audio.h"
#include "platform/Log.h"
#include "platform/Texts.h"
#include "platform/Variables.h"

namespace menu {

std::string Context::Translate(std::string_view key) const { return Host.Texts.Translate(key); }

void Context::Log(std::string_view line) const { Host.Log.Print(line); }

void Context::PlaySound(std::string_view wildcard) const { Audio.playsound(wildcard); }

// Read anew on each call, so a change of the variables takes effect at the next one.
platform::Size Context::VirtualSize() const {
  return {Host.Variables.GetNumber("VirtualRTx"), Host.Variables.GetNumber("VirtualRTy")};
}

}  // namespace menu
