/*
 * Sells upgrades: buying from a row leads either to a confirmation or, with too few coins, to the
 * coin screen. Saying yes pays first, and only a successful payment raises the level, saves it and
 * refreshes the row and the coin count. While the confirmation shows, keys, Back and further
 * purchases are ignored.
 */
#include "game/shop/ShopUpgrades.h"

#include <fmt/core.h>

#include "game/content/Content.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/elements/LabelUpgrade.h"
#include "game/menu/widgets/MenuLabel.h"
#include "game/shop/GetCoinsTapjoy.h"

namespace shop {
namespace {

constexpr double RowStep = 84;

}  // namespace

ShopUpgrades::ShopUpgrades(menu::Context& game)
    : ListScreen(game, menu::ScreenId::ShopUpgrades, "ShopUpgrades", menu::ScreenId::MainMenu) {
  Items_Upgrades.UsePanel(Main->Child("Items"));
  for (content::ShopUpgradeItem* upgrade : Game.Content.ShopUpgradeItems) {
    Row& row = Items_Upgrades.Add<Row>("Elements/MenuShopUpgrade.rvMenu", upgrade->Name, *upgrade);
    // The hook keeps a reference to its row, so rows must stay where they are for as long as it
    // can be called.
    row.OnBuyUpgrade = [this, &row](content::ShopUpgradeItem&) { StartPurchase(row); };
  }
  Items_Upgrades.Active = 0;
  Items_Upgrades.Format(0, 0, 0, RowStep);

  menu::AddButton<menu::MenuLabel>(Items, Main, menu::BackSlot, "back", "button_back");
  Items.DeactivateAll();
  UpdateCoincount();
}

void ShopUpgrades::StartPurchase(Row& row) {
  if (Confirm.Visible()) {
    return;
  }
  // Coins equal to the price are enough.
  if (Game.Content.TapJoy.GetCoinCount() >= row.UpgradeItem.GetPrice()) {
    ShowConfirm(row);
    return;
  }
  Game.Log("^1geen doekoe!");
  FadeOut();
  // This screen's id makes the coin screen's Back lead here, and the notice is shown at once on
  // the new screen.
  Game.Menus.Open<GetCoinsTapjoy>(Id, *PreviousMenu).ShowConfirm();
}

void ShopUpgrades::ShowConfirm(Row& row) {
  const auto addButton = [this](menu::ButtonSlot slot, std::string_view key) -> auto& {
    Items_Confirm.UsePanel(Confirm.FadeScreen->Child(slot.Panel));
    return Items_Confirm.Add<menu::MenuElements::Label>(slot.Template, key);
  };
  // The old buttons must go, as their hooks are still bound to the row asked about before.
  Items_Confirm.Clear();
  addButton(menu::BackSlot, "button_no").OnReleased = [this] { Confirm.Hide(); };
  addButton(menu::ProceedSlot, "button_yes").OnReleased = [this, &row] { BuyUpgrade(row); };
  Confirm.SetQuestion(row.UpgradeItem.DialogText.value_or("confirm_upgrade"));
  Confirm.Show();
}

void ShopUpgrades::BuyUpgrade(Row& row) {
  content::ShopUpgradeItem& upgrade = row.UpgradeItem;
  Game.Log(fmt::format("buy upgrade {}", upgrade.Name));
  if (Game.Content.TapJoy.BuyProduct(upgrade.GetPrice())) {
    // Raised before the row's buttons are updated and the settings are written, so that both can
    // take in the new level.
    ++upgrade.CurrentLevel;
    Game.Log(fmt::format("{} is now at level {}", upgrade.Name, upgrade.CurrentLevel));
    row.UpdateButtons();
    Game.Content.WriteGameSettings();
    UpdateCoincount();
  }
  // Closes after a refused payment too, with the level unchanged.
  Confirm.Hide();
}

void ShopUpgrades::Goto(std::string_view id) {
  if (id == "back") {
    Back();
  }
}

void ShopUpgrades::Up() {
  if (!Confirm.Visible()) {
    ListScreen::Up();
  }
}

void ShopUpgrades::Down() {
  if (!Confirm.Visible()) {
    ListScreen::Down();
  }
}

void ShopUpgrades::Proceed() {
  if (!Confirm.Visible()) {
    Game.Log(fmt::format("^2Proceed: {}", Items.GetSelectedID()));
    ListScreen::Proceed();
  }
}

void ShopUpgrades::Back() {
  if (!Confirm.Visible()) {
    Leave(*PreviousMenu);
  }
}

void ShopUpgrades::MouseRelease(const platform::Item& item, platform::Point position) {
  Items.ClearSelection();
  ListScreen::MouseRelease(item, position);
}

}  // namespace shop
