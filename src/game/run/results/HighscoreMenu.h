#pragma once

#include "game/menu/lists/NewItemList.h"
#include "game/online/server/Protocol.h"
#include "game/run/results/AfterRunScreen.h"

namespace menu {
class MenuLabelID;
}

namespace run {

/// The game server's answer to a run's score: the stunt's best players, and the player among their friends.
class HighscoreMenu : public AfterRunScreen {
 public:
  HighscoreMenu(RunContext& run, std::shared_ptr<RunResult> result);

  void Refresh() override { SwitchTo<HighscoreMenu>(); }
  void OnUpdateImage(std::string_view id) override;

 private:
  enum class List { Global, Friends };

  void Goto(std::string_view id) override;
  void Fill(List list, std::vector<online::ScoreRow> entries);
  void SlideTo(List list);
  [[nodiscard]] std::string PictureOf(const std::string& facebookId) const;

  menu::NewItemList GlobalRows{Game};
  menu::NewItemList FriendRows{Game};
  /// Null unless the player has friends to compare with.
  menu::MenuLabelID* SwitchResultsButton = nullptr;
};

}  // namespace run
