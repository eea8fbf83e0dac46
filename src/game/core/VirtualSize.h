#pragma once

#include "platform/Geometry.h"
#include "platform/Variables.h"

namespace core {

/// Stores in "VirtualRTx" and "VirtualRTy" the size in layout units of a screen of that many pixels: the same
/// shape, brought to between 960 x 640 and 1366 x 768 as far as that shape allows.
void SetVirtualRT(platform::Variables& variables, platform::Size screen);

}  // namespace core
