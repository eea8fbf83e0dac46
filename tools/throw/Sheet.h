#pragma once

#include <string>

#include "throw/Flight.h"

namespace stunt {

/// Plays a known flight again and saves nine pictures on one sheet: the stunt's own picture, the course from
/// the side and from above with the flight traced, and six from the start line to the rest.
void SaveSheet(Rig& rig, const std::string& name, const host::Level& level, const FlightPlan& plan,
               const Flight& flight, const std::string& file);

}  // namespace stunt
