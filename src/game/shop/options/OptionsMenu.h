#pragma once

#include "game/shop/SideScreen.h"

namespace shop {

/// The hub of the options. Leaving it saves the settings.
class OptionsMenu : public SideScreen {
 public:
  explicit OptionsMenu(menu::Context& game);

  void Proceed() override;
  void Back() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseActivate(const platform::Item& item) override { Items.SetSelection(item); }
};

}  // namespace shop
