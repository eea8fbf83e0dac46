#pragma once

#include "host/scene/Skeleton.h"

namespace host {

/// A driver who windmills his arms and pedals his legs, that long after the throw.
[[nodiscard]] Pose FlightPose(float seconds);

}  // namespace host
