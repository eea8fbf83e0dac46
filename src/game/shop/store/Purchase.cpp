/*
 * Takes the selected item from the Buy button through an optional question to payment, and then
 * asks whether to go on shopping. Steps that need another screen or a new shelf are not done here
 * but returned as a Sequel, which the shop carries out. One overlay serves both questions, and
 * ConfirmAction remembers which of them an answer belongs to.
 */
#include "game/shop/store/Purchase.h"

#include "game/content/Content.h"
#include "game/core/Lists.h"
#include "game/menu/Context.h"
#include "game/menu/Looks.h"
#include "game/menu/SharedState.h"
#include "game/menu/widgets/MenuLabel.h"
#include "game/menu/widgets/MenuLabelID.h"

namespace shop {
namespace {

using menu::ShopCategory;

struct QuestionTexts {
  std::string_view Question;
  std::string_view No;
  std::string_view Yes;
};

constexpr QuestionTexts ContinueShoppingTexts{"menu_ContinueShopping", "button_no", "button_yes"};
// Here "no" means buying with coins and "yes" means going to the bundles; Answer depends on this
// order.
constexpr QuestionTexts BundlesOrCoinsTexts{"menu_gotoBundles_orUseCoins", "button_buy",
                                            "button_gotobundles"};

/// Paints and outfits are sold in packs only.
bool HasPrice(const content::ShopItem& item) { return !dynamic_cast<const content::Paint*>(&item); }

}  // namespace

// Confirm must stay declared before the two button references, whose initializers add the buttons
// to it.
Purchase::Purchase(menu::Context& game, const platform::Item& root, menu::MenuLabel& buyButton)
    : Confirm(game, root), Game(game), BuyButton(buyButton) {}

void Purchase::Offer(const content::ShopItem* item) { SetBuyButton(item != nullptr && !item->Locked); }

// The coins are checked first: with a price of 500, 499 coins lead to GetCoins and 500 go on. A
// bundle is then bought at once, while other items first raise the question whether to use coins.
Purchase::Sequel Purchase::Start(content::ShopItem* item) {
  Game.PlaySound(menu::SelectionSound);
  Sequel sequel = Sequel::Nothing;
  if (item && HasPrice(*item)) {
    if (Game.Content.TapJoy.GetCoinCount() < item->ShopPriceCoins) {
      sequel = Sequel::GetCoins;
    } else if (Game.Shared.Shop.ActiveCategory == ShopCategory::Bundles) {
      BuyItem(item);
    } else if (BuyButton.Enabled) {
      ShowConfirm(Question::BundlesOrCoins);
    }
  }
  // Comes last because the branch above still reads BuyButton.Enabled.
  SetBuyButton(false);
  return sequel;
}

Purchase::Sequel Purchase::Answer(std::string_view id, content::ShopItem* item) {
  if (id != "yes" && id != "no") {
    return Sequel::Nothing;
  }
  // Hidden before anything else, because BuyItem may raise the next question on the same overlay,
  // and the shop's Back does nothing while it is visible.
  Confirm.Hide();
  if (ConfirmAction == Question::ContinueShopping) {
    return id == "yes" ? Sequel::Restock : Sequel::RestockAndLeave;
  }
  if (id == "yes") {
    return Sequel::ShowBundles;
  }
  BuyItem(item);
  Offer(item);
  return Sequel::Nothing;
}

void Purchase::BuyItem(content::ShopItem* item) {
  if (!item) {
    Game.Log("No item selected");
    return;
  }
  if (item->Locked || !HasPrice(*item)) {
    return;
  }
  Note(*item);
  TempShopItem = item;
  // The item is handed over, saved and followed by the question only if the payment succeeds.
  if (Game.Content.TapJoy.BuyProduct(item->ShopPriceCoins)) {
    Shop_BuyItem(*item);
    BoughtProduct();
  }
}

void Purchase::Shop_BuyItem(content::ShopItem& item) {
  item.Buy();
  Game.Content.WriteGameSettings();
}

void Purchase::Note(content::ShopItem& item) {
  if (auto* car = dynamic_cast<content::Car*>(&item)) {
    Bought.LastPurchasedCar = car;
  } else if (auto* driver = dynamic_cast<content::Character*>(&item)) {
    Bought.LastPurchasedCharacter = driver;
  } else if (Game.Shared.Shop.ActiveCategory == ShopCategory::Packages) {
    // Casting to a reference throws if the item is not a ShopPackage, so the Packages shelf must
    // hold nothing else besides cars and drivers.
    NoteTheme(dynamic_cast<content::ShopPackage&>(item));
  }
}

// Of several chapters the last one counts, and a theme without any resets the chapter to null. The
// car and driver change only if the theme contains the ones the player had picked.
void Purchase::NoteTheme(const content::ShopPackage& theme) {
  const menu::ShopSelection& wanted = Game.Shared.Shop;
  Bought.LastPurchasedChapter = theme.Chapters.empty() ? nullptr : theme.Chapters.back();
  if (core::contains(theme.Vehicles, wanted.Package_SelectedPackage_CarSelect)) {
    Bought.LastPurchasedCar = wanted.Package_SelectedPackage_CarSelect;
  }
  if (core::contains(theme.Characters, wanted.Package_SelectedPackage_CharacterSelect)) {
    Bought.LastPurchasedCharacter = wanted.Package_SelectedPackage_CharacterSelect;
  }
}

void Purchase::ShowConfirm(Question question) {
  ConfirmAction = question;
  const QuestionTexts& texts =
      question == Question::ContinueShopping ? ContinueShoppingTexts : BundlesOrCoinsTexts;
  Confirm.SetQuestion(texts.Question);
  ConfirmBackButton.SetText(texts.No);
  ConfirmProceedButton.SetText(texts.Yes);
  Confirm.Show();
}

void Purchase::SetBuyButton(bool enabled) {
  BuyButton.Enabled = enabled;
  BuyButton.Item->SetColor(enabled ? core::Halfblack : core::Invisible);
  BuyButton.NameItem->SetColor(menu::ShownIf(enabled));
  BuyButton.NameItem2->SetColor(core::Invisible);
}

// Does nothing until BuyItem has set TempShopItem.
void Purchase::Shop_ShowPurchase() {
  if (!TempShopItem) {
    return;
  }
  Confirm.Show();
  const platform::Item panel = Confirm.FadeScreen->Child("JustBought");
  panel->Child("JustBoughtTitle")->SetText(Game.Translate(TempShopItem->Title));
  if (TempShopItem->Texture) {
    panel->Child("JustBoughtImage")->SetImage(TempShopItem->Texture);
  }
  panel->SetColor(menu::ShownIf(!TempShopItem->ShopHideBoughtImage));
}

}  // namespace shop
