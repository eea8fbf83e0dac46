#pragma once

#include "game/frontend/ProceedOrShop.h"
#include "game/frontend/campaign/TileScreen.h"

namespace content {
class GameMode;
}

namespace frontend {

/// Picks the active mode's chapter, and leads to the tutorial and to the shop for a chapter not bought yet.
/// A popup welcomes the player until it has been closed once. Arriving here ends tutorial mode.
class ChapterSelect : public TileScreen {
 public:
  explicit ChapterSelect(menu::Context& game);

  void Back() override;
  void Proceed() override;
  void MouseDeactivate(const platform::Item& item) override;

 private:
  void AddChapters();
  void ShowSelection() override { ChangeChapter(); }
  menu::ItemList* OverlayButtons() override;
  void Goto(std::string_view id) override;

  void ChangeChapter();
  void CenterSelectedItem(platform::Tween tween);
  void ShowTutorialPopup();
  void CloseTutorialPopup();
  void Tutorial();
  void JumpToShop();

  content::GameMode& Mode;
  const platform::Item New_content = Menu->Child("New_content");
  const platform::Item New_Content_details = Menu->Child("New_Content_details");
  ProceedOrShop WayOn{Game, Menu};

  const platform::Item FadeScreenTutorial = Menu->Child("FadeScreenTutorial");
  menu::ItemList Items_TutorialPopup{Game};
  bool FirstTimePopup;
};

}  // namespace frontend
