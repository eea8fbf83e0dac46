#pragma once

#include <chrono>

namespace host {

/// What one frame took on the real clock, in seconds. A part that did not run took 0.
struct FrameCost {
  double Whole = 0;
  /// The world's ticks.
  double Physics = 0;
  /// The input, the game's updates and the layouts' animation.
  double Logic = 0;
  /// Loading a level, with the loading picture.
  double Load = 0;
  double Drawing = 0;
};

/// Does the work, and adds the seconds it took to `sum`.
template <class Work>
void Timed(double& sum, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  sum += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace host
