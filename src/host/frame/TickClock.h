#pragma once

#include <algorithm>

namespace host {

/// Deals the frames' time out as ticks of a fixed length.
class TickClock {
 public:
  /// After a stall no more than this many ticks are made up for.
  static constexpr int MaxTicksPerFrame = 6;

  explicit TickClock(int ticksPerSecond) : TicksPerSecond(ticksPerSecond) {}

  /// Counts a frame and gives the number of ticks that have become due.
  int Advance(double elapsedTime) {
    // Keeps a frame of exactly one tick from falling short by rounding.
    constexpr double slack = 1e-6;
    Owed += std::min<double>(elapsedTime * TicksPerSecond, MaxTicksPerFrame);
    const int due = static_cast<int>(Owed + slack);
    Owed -= due;
    return due;
  }

  /// How far the frame lies between the last tick and the next, from 0 to 1.
  [[nodiscard]] double Blend() const { return std::max(Owed, 0.0); }

 private:
  int TicksPerSecond;
  /// In ticks.
  double Owed = 0;
};

}  // namespace host
