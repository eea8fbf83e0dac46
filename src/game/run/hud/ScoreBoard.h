#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/run/hud/ScreenMessage.h"
#include "game/run/scoring/ScoreDisplay.h"
#include "platform/Layouts.h"

namespace run {

struct Player;
struct RunContext;

/// The HUD's score, its next goal and the score popups.
class ScoreBoard : public ScoreDisplay {
 public:
  ScoreBoard(RunContext& run, platform::Item hud);

  /// Popups start at this player's driver from now on.
  void Follow(const Player& player) { Followed = &player; }
  void Update(double elapsedTime);

  void ShowScore(double score) override;
  void ShowGoal(int goalIndex, double goalScore) override;
  void ShowPopup(const PopupStyle& style, std::string_view text) override;
  void ShowBonePopup(std::string_view group, std::string_view text) override;

 private:
  /// The place nearest the driver where a text of that size is on the screen, and clear of him and of the
  /// others.
  [[nodiscard]] platform::Point FreePlace(platform::Size size) const;

  RunContext& Run;
  platform::Item Menu;
  const Player* Followed = nullptr;
  std::vector<ScreenMessage> ScreenMessages;
  /// The id of each bone group's latest popup.
  std::map<std::string, int> BoneMessage;
};

}  // namespace run
