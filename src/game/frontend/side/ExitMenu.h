#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"

namespace frontend {

/// Asks whether to end the program. It opens on "No", and a press answers at once.
class ExitMenu : public menu::MenuScreen {
 public:
  explicit ExitMenu(menu::Context& game);

  void Up() override { Items.Prev(); }
  void Down() override { Items.Next(); }
  void Left() override { Items.Prev(); }
  void Right() override { Items.Next(); }
  void Back() override { Leave(menu::ScreenId::MainMenu); }
  void Proceed() override;

  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseActivate(const platform::Item& item) override;

 private:
  menu::ItemList Items{Game};
};

}  // namespace frontend
