#pragma once

#include "game/shop/SideScreen.h"

namespace shop {

/// The six on-screen buttons of a run, with an explanation of the selected one.
class HelpMenu : public SideScreen {
 public:
  explicit HelpMenu(menu::Context& game);

  void Up() override;
  void Down() override;
  /// To the pause menu, back into the run, and to the main menu.
  void Back() override { TurnTo(menu::ScreenId::InGameMenu); }
  void Switch() override;
  void Proceed() override;
  void MouseClick(const platform::Item& item, platform::Point /*position*/) override { MouseActivate(item); }
  void MouseActivate(const platform::Item& item) override;

 private:
  void SetInfoText();
};

}  // namespace shop
