#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"

namespace shop {

/// A bare page of the shop, which only the back key leaves.
class ShopItemScreen : public menu::MenuScreen {
 public:
  explicit ShopItemScreen(menu::Context& game);

  void Back() override { Leave(*PreviousMenu); }

 private:
  menu::ItemList Items{Game};
};

}  // namespace shop
