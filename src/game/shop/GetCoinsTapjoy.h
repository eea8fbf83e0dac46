#pragma once

#include "game/menu/ConfirmOverlay.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/lists/NewItemList.h"

namespace shop {

/// Where either shop sends a player who has too few coins.
class GetCoinsTapjoy : public menu::MenuScreen {
 public:
  /// `previousMenu` is the shop to go back to, and `parentPreviousMenu` where that shop's own Back leads.
  explicit GetCoinsTapjoy(menu::Context& game, menu::ScreenId previousMenu = menu::ScreenId::Shop,
                          menu::ScreenId parentPreviousMenu = menu::ScreenId::MainMenu);

  /// Shows the notice, which only its button closes.
  void ShowConfirm();

  void Refresh() override;
  void Back() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;

 private:
  const menu::ScreenId ParentPreviousMenu;
  menu::NewItemList Items{Game, *this};
  menu::ConfirmOverlay Confirm{Game, Menu};
  menu::MenuLabelID& ConfirmBackButton = Confirm.AddNoButton();
};

}  // namespace shop
