#include "game/online/Online.h"

#include "game/menu/Dispatch.h"
#include "game/online/login/LoginMenu.h"
#include "game/online/login/UserLookup.h"

namespace online {

using menu::ScreenId;

Online::Online(menu::Context& game, FacebookManager& facebook)
    : Game(game), FBManager(facebook), Lookup(std::make_unique<UserLookup>(game, facebook)) {}

Online::~Online() = default;

void Online::Open(ScreenId screen, std::optional<ScreenId> previousMenu) {
  menu::Dispatch& menus = Game.Menus;
  switch (screen) {
    case ScreenId::LoginMenu:
      menus.Open<LoginMenu>(FBManager, *Lookup, previousMenu);
      break;
    default:
      break;
  }
}

}  // namespace online
