#pragma once

#include <optional>
#include <string_view>

#include "platform/Geometry.h"

namespace run {

struct PopupStyle {
  std::string_view Template;
  double Seconds = 0;
  std::optional<platform::Color> TextColor;
  /// Starts smaller when several like it are showing, as in a chain reaction.
  bool Yields = false;
};

/// Where the scoring shows what it does.
class ScoreDisplay {
 public:
  virtual ~ScoreDisplay() = default;

  virtual void ShowScore(double score) = 0;
  /// Shows the score to beat next; `goalIndex` runs from 1, bronze, to 4, the player's own best.
  virtual void ShowGoal(int goalIndex, double goalScore) = 0;
  /// Floats a text up from the driver.
  virtual void ShowPopup(const PopupStyle& style, std::string_view text) = 0;
  /// Rewrites the group's popup while it lasts, and otherwise makes a new one.
  virtual void ShowBonePopup(std::string_view group, std::string_view text) = 0;
};

}  // namespace run
