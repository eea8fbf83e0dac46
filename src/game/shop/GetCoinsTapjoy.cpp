/*
 * Runs the coin screen that a shop opens, and finds the way back to that shop. While the notice is
 * up, going back is refused and clicks select only within it, so it has to be closed first.
 */
#include "game/shop/GetCoinsTapjoy.h"

#include <fmt/core.h>

#include "game/menu/Dispatch.h"
#include "game/menu/ItemsPanel.h"
#include "game/menu/Navigator.h"
#include "game/menu/Templates.h"
#include "game/menu/elements/Label.h"
#include "game/menu/widgets/MenuLabelID.h"

namespace shop {

using menu::ScreenId;

GetCoinsTapjoy::GetCoinsTapjoy(menu::Context& game, ScreenId previousMenu, ScreenId parentPreviousMenu)
    : MenuScreen(game, ScreenId::GetCoinsTapjoy, "GetCoinsTapjoy", previousMenu),
      ParentPreviousMenu(parentPreviousMenu) {
  menu::PlaceItemsPanel(*this, Game.VirtualSize().Height);

  Items.UsePanel(Main->Child("BackButton"));
  auto& back = Items.Add<menu::MenuElements::Label>(menu::templates::ButtonLeft, "button_back", false,
                                                    menu::MenuElements::Pointer::CallsHooks);
  back.OnReleased = [this] { Back(); };

  UpdateCoincount();
  OnEnterKey([this] { Items.ReleaseSelection(); });
}

void GetCoinsTapjoy::ShowConfirm() {
  ConfirmBackButton.SetText("button_proceed");
  Confirm.Show();
}

// Both menus are handed on, so that the new screen still knows the way back.
void GetCoinsTapjoy::Refresh() { Game.Menus.Open<GetCoinsTapjoy>(*PreviousMenu, ParentPreviousMenu); }

void GetCoinsTapjoy::Back() {
  if (Confirm.Visible()) {
    return;
  }
  FadeOut();
  // `OpenShop` also takes the menu behind the shop; any other screen is opened by its id alone.
  if (PreviousMenu == ScreenId::Shop) {
    Game.Navigator.OpenShop(ParentPreviousMenu, false);
  } else {
    Game.Navigator.Open(*PreviousMenu);
  }
  Game.Menus.ScrapClose();
}

void GetCoinsTapjoy::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  Game.Log(fmt::format("^3Click ID: {}", item->Id()));
  if (Confirm.Visible()) {
    Confirm.Items.SetSelection(item);
  }
}

// Releasing `no` closes the notice. A release on `back` goes through `Back`, which refuses it
// while the notice shows.
void GetCoinsTapjoy::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  if (item->Id() == "no") {
    Confirm.Hide();
  } else if (item->Id() == "back") {
    Back();
  }
}

}  // namespace shop
