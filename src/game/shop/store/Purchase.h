#pragma once

#include <string_view>

#include "game/menu/ConfirmOverlay.h"
#include "game/menu/ShopSelection.h"

namespace content {
class Chapter;
class ShopItem;
class ShopPackage;
}  // namespace content
namespace menu {
class MenuLabel;
}

namespace shop {

/// The buying half of one shop screen: the Buy button, the questions before and after, and the payment.
///
/// Each step takes the selected item, which is null in an empty category.
class Purchase {
 public:
  /// What the screen is to do after a step.
  enum class Sequel { Nothing, GetCoins, ShowBundles, Restock, RestockAndLeave };

  /// What was bought last, for the screen that sent the player to select.
  struct Record {
    content::Chapter* LastPurchasedChapter = nullptr;
    content::Car* LastPurchasedCar = nullptr;
    content::Character* LastPurchasedCharacter = nullptr;
  };

  /// `root` is the root of the shop's layout.
  Purchase(menu::Context& game, const platform::Item& root, menu::MenuLabel& buyButton);

  /// Shows the Buy button unless the item is locked or there is none. Hidden, it is also disabled, so that
  /// the keys cannot move onto it.
  void Offer(const content::ShopItem* item);
  /// The Buy button was pressed.
  [[nodiscard]] Sequel Start(content::ShopItem* item);
  /// Acts on the overlay's "no" or "yes".
  [[nodiscard]] Sequel Answer(std::string_view id, content::ShopItem* item);
  /// Pays, buys and saves, and then asks whether to go on shopping.
  void BuyItem(content::ShopItem* item);

  /// Show and hide a panel with the name and picture of the item that was paid for last.
  void Shop_ShowPurchase();
  void Shop_HidePurchase() { Confirm.Hide(); }

  menu::ConfirmOverlay Confirm;
  Record Bought;

 private:
  enum class Question { ContinueShopping, BundlesOrCoins };

  void Shop_BuyItem(content::ShopItem& item);
  void BoughtProduct() { ShowConfirm(Question::ContinueShopping); }
  void ShowConfirm(Question question);
  void SetBuyButton(bool enabled);
  void Note(content::ShopItem& item);
  void NoteTheme(const content::ShopPackage& theme);

  menu::Context& Game;
  menu::MenuLabel& BuyButton;
  menu::MenuLabelID& ConfirmBackButton = Confirm.AddNoButton();
  menu::MenuLabelID& ConfirmProceedButton = Confirm.AddYesButton();
  Question ConfirmAction = Question::ContinueShopping;
  const content::ShopItem* TempShopItem = nullptr;
};

}  // namespace shop
