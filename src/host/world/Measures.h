#pragma once

#include <cmath>

namespace host {

inline constexpr int TicksPerSecond = 60;
/// From the end of a stunt's fly-over to GO.
inline constexpr int CountdownTicks = 3 * TicksPerSecond;
/// The simulation's seconds in one of the game's, unless "physicsstep" says otherwise.
inline constexpr float UsualPace = 0.7F;
/// What a car drives under, in world units a second squared. A stunt may have its own for the flight.
inline constexpr float UsualGravity = 500;

/// The share of a gap that closes in that time at that rate.
inline float Ease(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace host
