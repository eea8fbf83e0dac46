#pragma once

#include "game/shop/SideScreen.h"

namespace shop {

/// The units of the speedometer, and multicore physics.
class GameOptions : public SideScreen {
 public:
  explicit GameOptions(menu::Context& game);

  void Left() override { Items.GetSelectedItem()->Left(); }
  void Right() override { Items.GetSelectedItem()->Right(); }
  void Proceed() override { Back(); }
  void Back() override { TurnTo(menu::ScreenId::OptionsMenu); }
};

}  // namespace shop
