#pragma once

#include "platform/Modules.h"
#include "platform/Services.h"
#include "platform/Variables.h"

namespace core {

/// Applies the graphics preset "ultra", whatever "VideoPreset" holds.
inline void SetVideoOptions(const platform::Services& host) { host.Modules.Run("VideoPreset5"); }

inline void DefaultVideoOptions(const platform::Services& host) {
  host.Variables.SetNumber("AutoConfig", 1);
  SetVideoOptions(host);
}

}  // namespace core
