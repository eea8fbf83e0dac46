#pragma once

#include "platform/Services.h"

namespace app {

/// The boot's first half: file systems, logs, language, the window and an empty game.
void SetUpPlatform(const platform::Services& host);

/// The default settings, then the player's settings file, then the values that every start begins with.
void ApplyStartSettings(const platform::Services& host);

}  // namespace app
