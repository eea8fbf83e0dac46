// The navigator's half that names the screens' classes.

#include "game/app/GameNavigator.h"
#include "game/app/Logic.h"
#include "game/frontend/IntroCompanies.h"
#include "game/frontend/IntroMenu.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/campaign/ChapterSelect.h"
#include "game/frontend/campaign/RaceSelect.h"
#include "game/frontend/garage/CarSelect.h"
#include "game/frontend/garage/CharacterSelect.h"
#include "game/frontend/side/CareerSettings.h"
#include "game/frontend/side/ExitMenu.h"
#include "game/frontend/side/RaceOverview.h"
#include "game/frontend/side/SinglePlay.h"
#include "game/menu/Dispatch.h"
#include "game/run/Run.h"
#include "game/shop/GetCoinsTapjoy.h"
#include "game/shop/ShopUpgrades.h"
#include "game/shop/extras/ExtrasArtGallery.h"
#include "game/shop/extras/ExtrasCredits.h"
#include "game/shop/extras/ExtrasMenu.h"
#include "game/shop/extras/ExtrasStats.h"
#include "game/shop/extras/HelpMenu.h"
#include "game/shop/options/AudioOptions.h"
#include "game/shop/options/GameOptions.h"
#include "game/shop/options/OptionsMenu.h"
#include "game/shop/options/VideoOptions.h"
#include "game/shop/store/Shop.h"
#include "game/shop/store/ShopItemScreen.h"

namespace app {

using menu::ScreenId;

// One switch, so that the compiler notices a screen without a case.
// NOLINTNEXTLINE(readability-function-size)
void GameNavigator::Open(ScreenId screen, std::optional<ScreenId> previousMenu) {
  menu::Dispatch& menus = *Parts.Menus;
  // The previous menu is passed on only for the intro menu, the main menu, the online screens and
  // the audio options; for the others it is dropped here.
  switch (screen) {
    case ScreenId::IntroCompanies:
      menus.Open<frontend::IntroCompanies>();
      break;
    case ScreenId::IntroMenu:
      menus.Open<frontend::IntroMenu>(previousMenu);
      break;
    case ScreenId::MainMenu:
      // Gets the Facebook manager separately, as it is not among the parts that Logic puts into
      // the Context.
      menus.Open<frontend::MainMenu>(*Parts.FBManager, previousMenu);
      break;
    case ScreenId::ChapterSelect:
      menus.Open<frontend::ChapterSelect>();
      break;
    case ScreenId::RaceSelect:
      menus.Open<frontend::RaceSelect>();
      break;
    case ScreenId::CarSelect:
      // Opens the screen alone, without the preview that OpenCarSelect brings along. After a scene
      // load OpenAfresh has to be used instead, because ClearForLoad has dropped the car's render.
      menus.Open<frontend::CarSelect>();
      break;
    case ScreenId::CharacterSelect:
      menus.Open<frontend::CharacterSelect>();
      break;
    case ScreenId::SinglePlay:
      menus.Open<frontend::SinglePlay>();
      break;
    case ScreenId::CareerSettings:
      menus.Open<frontend::CareerSettings>();
      break;
    case ScreenId::ExitMenu:
      menus.Open<frontend::ExitMenu>();
      break;
    case ScreenId::RaceOverview:
      menus.Open<frontend::RaceOverview>();
      break;

    case ScreenId::HUD_CutsceneBars:
    case ScreenId::HUD_Hurlbolt:
    case ScreenId::InGameMenu:
    case ScreenId::RaceResultsHurlbolt:
    case ScreenId::HighscoreMenu:
      // These are the screens that BelongsToRun names, apart from the help, which also opens
      // outside a run and has its own case below. A new screen of the run has to be entered in
      // both places.
      Parts.Run->Open(screen);
      break;

    case ScreenId::LoginMenu:
    case ScreenId::FacebookFriendsSelectorMenu:
    case ScreenId::FacebookFriendsMenu:
    case ScreenId::FacebookTest:
    case ScreenId::FaceBookLikePopup:
    case ScreenId::GooglePlayRatePopup:
    case ScreenId::DailyMissions:
    case ScreenId::Lobby_Connecting:
      // This switch only routes these screens; Online decides how each of them is opened.
      Parts.Online.Open(screen, previousMenu);
      break;

    case ScreenId::Shop:
      // Opens the shop without a previous menu, even when the caller gave one; OpenShop is the way
      // to hand one over.
      menus.Open<shop::Shop>();
      break;
    case ScreenId::ShopItemScreen:
      menus.Open<shop::ShopItemScreen>();
      break;
    case ScreenId::ShopUpgrades:
      menus.Open<shop::ShopUpgrades>();
      break;
    case ScreenId::GetCoinsTapjoy:
      menus.Open<shop::GetCoinsTapjoy>();
      break;

    case ScreenId::AudioOptions:
      // This screen is always given a definite previous menu, so a call without one names the main
      // menu.
      menus.Open<shop::AudioOptions>(previousMenu.value_or(ScreenId::MainMenu));
      break;
    case ScreenId::OptionsMenu:
      menus.Open<shop::OptionsMenu>();
      break;
    case ScreenId::GameOptions:
      menus.Open<shop::GameOptions>();
      break;
    case ScreenId::VideoOptions:
      menus.Open<shop::VideoOptions>();
      break;
    case ScreenId::HelpMenu:
      menus.Open<shop::HelpMenu>();
      break;
    case ScreenId::ExtrasMenu:
      menus.Open<shop::ExtrasMenu>();
      break;
    case ScreenId::ExtrasCredits:
      menus.Open<shop::ExtrasCredits>();
      break;
    case ScreenId::ExtrasStats:
      menus.Open<shop::ExtrasStats>();
      break;
    case ScreenId::ExtrasArtGallery:
      menus.Open<shop::ExtrasArtGallery>();
      break;
    case ScreenId::ExtrasArtImage:
      menus.Open<shop::ExtrasArtImage>();
      break;
  }
}

void GameNavigator::OpenCarSelect() { frontend::CarSelect::OpenWithPreview(Parts.Context); }

// Serves PrepareMenu, after a load for which ClearForLoad has emptied the shared car and character
// renders. The two garage screens therefore go through the functions that set up their previews,
// since a plain Open would show them without. Any other screen opens in the usual way, with no
// previous menu.
void GameNavigator::OpenAfresh(ScreenId screen) {
  if (screen == ScreenId::CarSelect) {
    OpenCarSelect();
  } else if (screen == ScreenId::CharacterSelect) {
    frontend::CharacterSelect::OpenWithPreviews(Parts.Context);
  } else {
    Open(screen);
  }
}

void GameNavigator::OpenShop(ScreenId previousMenu, bool showDetails) {
  // Open hands back the new screen itself, so the details can be shown on it at once. This needs
  // the screen to be fully built when Open returns, and the reference is not kept beyond this
  // call, since the Dispatch decides how long the screen lives.
  shop::Shop& opened = Parts.Menus->Open<shop::Shop>(previousMenu);
  if (showDetails) {
    opened.ShowDetails();
  }
}

}  // namespace app
