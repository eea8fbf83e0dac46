#pragma once

#include "game/core/LayoutConstants.h"
#include "game/menu/MenuScreen.h"

namespace menu {

/// Centres the screen's "ItemsPanel" in the room that the edge panels and the back button leave.
inline void PlaceItemsPanel(const MenuScreen& screen, double screenHeight) {
  // Of each edge panel, and of the button.
  constexpr double BarHeight = 48;
  const double middle = (screenHeight - 3 * BarHeight) / 2 + BarHeight;
  screen.Main->Child("ItemsPanel")
      ->MoveTo({{0, middle}, {core::Center, core::Center}, {core::Center, core::Top}}, core::AtOnce);
}

}  // namespace menu
