#pragma once

#include <optional>

#include "game/run/Player.h"

namespace content {
class Mission;
}

namespace menu {
struct Context;
}

namespace run {

class ScoreDisplay;

/// A run's climb through the stunt's three goals, from the medals that earlier runs have won.
class Medals {
 public:
  /// Shows the first goal.
  Medals(const menu::Context& game, const content::Mission& stunt, ScoreDisplay& display);

  /// Takes one step at most, and gives the medal that it won.
  std::optional<Medal> UpdateGoalScore(double score);

  /// 1 without a medal, up to 4 with gold.
  [[nodiscard]] int GoalIndex() const { return Index; }

 private:
  [[nodiscard]] bool CheckGoalScore(double score) const;
  void SetGoalData();

  const menu::Context& Game;
  const content::Mission& Stunt;
  ScoreDisplay& Display;
  int Index;
};

}  // namespace run
