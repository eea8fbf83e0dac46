// The navigator's half that names the screens' classes.

#include <fmt/core.h>

#include "game/app/GameNavigator.h"
#include "game/app/Logic.h"
#include "game/frontend/IntroCompanies.h"
#include "game/frontend/IntroMenu.h"
#include "game/menu/Dispatch.h"
#include "game/run/Run.h"

namespace app {

using menu::ScreenId;

void GameNavigator::Open(ScreenId screen, std::optional<ScreenId> previousMenu) {
  menu::Dispatch& menus = *Parts.Menus;
  switch (screen) {
    case ScreenId::IntroCompanies:
      menus.Open<frontend::IntroCompanies>();
      break;
    case ScreenId::IntroMenu:
      menus.Open<frontend::IntroMenu>(previousMenu);
      break;

    case ScreenId::HUD_CutsceneBars:
    case ScreenId::HUD_Hurlbolt:
    case ScreenId::InGameMenu:
    case ScreenId::RaceResultsHurlbolt:
    case ScreenId::HighscoreMenu:
      Parts.Run->Open(screen);
      break;

      // Online

      // Shops

      // Options and extras

    default:
      Parts.Context.Log(fmt::format("^1There is no screen {} yet", menu::ScreenName(screen)));
  }
}

void GameNavigator::OpenCarSelect() { Open(ScreenId::CarSelect); }

void GameNavigator::OpenAfresh(ScreenId screen) {
  if (screen == ScreenId::CarSelect) {
    OpenCarSelect();
  } else {
    Open(screen);
  }
}

void GameNavigator::OpenShop(ScreenId previousMenu, bool /*showDetails*/) {
  Open(ScreenId::Shop, previousMenu);
}

}  // namespace app
