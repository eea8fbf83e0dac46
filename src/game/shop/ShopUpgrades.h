/*
 * Declares the upgrade shop, which keeps its rows and its confirmation buttons in lists apart from
 * the one the keys step through.
 */
#pragma once

#include "game/menu/ConfirmOverlay.h"
#include "game/menu/ListScreen.h"
#include "game/menu/lists/NewItemList.h"

namespace menu::MenuElements {
class LabelUpgrade;
}

namespace shop {

/// Sells the upgrades level by level. The keys reach only its Back button.
class ShopUpgrades : public menu::ListScreen {
 public:
  explicit ShopUpgrades(menu::Context& game);

  void Up() override;
  void Down() override;
  void Proceed() override;
  void Back() override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;

 private:
  using Row = menu::MenuElements::LabelUpgrade;

  void Goto(std::string_view id) override;
  void StartPurchase(Row& row);
  void ShowConfirm(Row& row);
  void BuyUpgrade(Row& row);

  menu::NewItemList Items_Upgrades{Game};
  // Emptied and refilled for each question, since the yes button is bound to one row.
  menu::NewItemList Items_Confirm{Game};
  menu::ConfirmOverlay Confirm{Game, Menu};
};

}  // namespace shop
