/*
 * Fades in a bare page with a back and a proceed button, and goes back to the shop.
 */
#include "game/shop/store/ShopItemScreen.h"

#include "game/menu/ButtonRow.h"

namespace shop {

ShopItemScreen::ShopItemScreen(menu::Context& game)
    : MenuScreen(game, menu::ScreenId::ShopItemScreen, "ShopItemScreen", menu::ScreenId::Shop) {
  FadeIn();
  menu::AddBackButton(Items, Main);
  menu::AddProceedButton(Items, Main);
  Items.Active = 1;
  Items.Format(0, 0, 0, 0);
}

}  // namespace shop
