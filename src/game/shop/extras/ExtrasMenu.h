#pragma once

#include "game/shop/SideScreen.h"

namespace shop {

/// Leads to the statistics, the art gallery and the credits.
class ExtrasMenu : public SideScreen {
 public:
  explicit ExtrasMenu(menu::Context& game);

  void Proceed() override;
  void Back() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseActivate(const platform::Item& item) override;
};

}  // namespace shop
