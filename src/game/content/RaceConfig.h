#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content {

/// What the screens of a run need to know of how it was started. It lasts until the next start.
struct RaceConfig {
  /// Records a finished run and tells whether it won; see `GameMode::Win`. Empty before the first start.
  std::function<bool(int place, double score, bool testOnly)> Win;
  /// The goal lines, translated.
  std::vector<std::string> InstructionText;
  bool MP = false;
  std::string LapCount;
  bool Career = false;
  std::string GoalText;
  std::string GoalText2;
};

}  // namespace content
