#pragma once

#include "game/shop/SideScreen.h"

namespace shop {

/// The player's favourite stunt, driver and car. Up and Down scroll a list that does not fit.
class ExtrasStats : public SideScreen {
 public:
  explicit ExtrasStats(menu::Context& game);

  void Update(double elapsedTime) override;
  void Up() override { Scroll(1); }
  void Down() override { Scroll(-1); }
  void Back() override { TurnTo(menu::ScreenId::ExtrasMenu); }

 private:
  void Scroll(int direction);
  void FormatRows();
};

}  // namespace shop
