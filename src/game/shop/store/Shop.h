#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"
#include "game/shop/store/ItemView.h"
#include "game/shop/store/Purchase.h"
#include "game/shop/store/Showroom.h"
#include "game/shop/store/TileStrip.h"

namespace menu {
class MenuImageHighlight;
}

namespace shop {

struct Category;

/// Where coins buy bundles, packages, cars, packs and drivers. It opens on `SharedState::Shop`'s category and
/// selection, and goes back to `previousMenu` with the purchase selected there.
class Shop : public menu::MenuScreen {
 public:
  explicit Shop(menu::Context& game, menu::ScreenId previousMenu = menu::ScreenId::MainMenu);

  void ShowDetails() { View.ShowDetails(); }
  void Shop_ShowPurchase() { Till.Shop_ShowPurchase(); }
  void Shop_HidePurchase() { Till.Shop_HidePurchase(); }
  /// Runs the command of any control, by its item id.
  void Goto(std::string_view id);

  void Update(double elapsedTime) override;
  void Up() override;
  void Down() override;
  void Left() override { Step(-1, Tile::Remembered); }
  void Right() override { Step(1, Tile::Remembered); }
  void Proceed() override;
  void Back() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;
  void MouseDeactivate(const platform::Item& item) override;

 private:
  enum class Tile { Remembered, First };

  [[nodiscard]] const Category& ActiveCategory() const;
  [[nodiscard]] bool ConfirmVisible() const { return Till.Confirm.Visible(); }

  menu::MenuImageHighlight& AddArrow(std::string_view id, std::string_view panel,
                                     const platform::Texture& texture);
  void FitToScreen();
  void FormatCategoryItems();
  void Browse(std::string_view id);
  void FillShopItems(const Category& category);
  void ShowExtraLeftRight(bool shown);
  void ShowProceedButton(bool shown);
  void RememberSelection();
  void ShowSelection();
  /// To the paints of another car, or the outfits of another driver.
  void Step(int direction, Tile selected);
  void Continue(Purchase::Sequel sequel);
  void UpdateShopData();

  menu::ItemList CategoryItems{Game};
  /// The buttons, in the order in which the keys reach them.
  menu::ItemList Items{Game};
  menu::MenuLabel& BackButton;
  menu::MenuLabel& CenterButton;
  menu::MenuLabel& BuyButton;
  menu::MenuImageHighlight& ExtraLeftButton;
  menu::MenuImageHighlight& ExtraRightButton;

  Showroom Garage{Game};
  TileStrip Tiles{Game, Menu->Child("ShopItems")};
  ItemView View{Game, Menu, CenterButton};
  Purchase Till{Game, Menu, BuyButton};
};

}  // namespace shop
