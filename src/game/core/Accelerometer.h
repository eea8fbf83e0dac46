#pragma once

#include "platform/Math.h"

namespace core {

/// Shapes a raw acceleration into steering. x runs from -1 to 1, with a dead zone around level and full lock
/// at 27 degrees; y is the forward tilt, unshaped. No acceleration at all counts as level.
[[nodiscard]] platform::Vector GetAccelerometerValues(platform::Vector acceleration);

}  // namespace core
