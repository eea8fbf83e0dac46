#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"

namespace shop {

/// A page of the options, the help or the extras. It fades in, and Up and Down step through its list.
class SideScreen : public menu::MenuScreen {
 public:
  SideScreen(menu::Context& game, menu::ScreenId id, std::string_view layout);

  void Up() override { Items.Prev(); }
  void Down() override { Items.Next(); }

 protected:
  /// Like `Leave`, but the edge panels stay open.
  void TurnTo(menu::ScreenId target);
  void Click() const { Game.PlaySound(menu::SelectionSound); }

  menu::ItemList Items{Game};
};

}  // namespace shop
