#pragma once

#include "game/frontend/campaign/TileScreen.h"

namespace content {
class Chapter;
class Mission;
}  // namespace content

namespace menu {
class MenuLabelID;
}

namespace frontend {

/// Picks a stunt of the current chapter, and shows its goals and the player's record on it.
class RaceSelect : public TileScreen {
 public:
  explicit RaceSelect(menu::Context& game);

  void Back() override;
  void Proceed() override;

 private:
  void ShowSelection() override { ChangeRace(); }
  void ChangeRace();
  void ShowRecord(const content::Mission& stunt);

  content::Chapter& Chapter;
  menu::MenuLabelID* ProceedButtonItem;
  menu::ItemList StatItems{Game};
};

}  // namespace frontend
