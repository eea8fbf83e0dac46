/*
 * Fades a page in when built and out when it turns to another, handing over its own id.
 */
#include "game/shop/SideScreen.h"

#include "game/menu/Navigator.h"

namespace shop {

SideScreen::SideScreen(menu::Context& game, menu::ScreenId id, std::string_view layout)
    : MenuScreen(game, id, layout) {
  FadeIn();
}

void SideScreen::TurnTo(menu::ScreenId target) {
  FadeOut();
  Game.Navigator.Open(target, Id);
}

}  // namespace shop
