#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace menu {

/// Every class that can receive the input, so that a screen can name another without including it.
enum class ScreenId {
  // Front end
  IntroCompanies,
  IntroMenu,
  MainMenu,
  ChapterSelect,
  RaceSelect,
  CarSelect,
  CharacterSelect,
  SinglePlay,
  CareerSettings,
  ExitMenu,
  RaceOverview,

  // Run
  HUD_CutsceneBars,
  HUD_Hurlbolt,
  InGameMenu,
  RaceResultsHurlbolt,
  HighscoreMenu,

  // Online
  LoginMenu,
  FacebookFriendsSelectorMenu,
  FacebookFriendsMenu,
  FacebookTest,
  FaceBookLikePopup,
  GooglePlayRatePopup,
  DailyMissions,
  Lobby_Connecting,

  // Shops and side screens
  Shop,
  ShopItemScreen,
  ShopUpgrades,
  GetCoinsTapjoy,
  AudioOptions,
  ExtrasCredits,
  OptionsMenu,
  GameOptions,
  VideoOptions,
  HelpMenu,
  ExtrasMenu,
  ExtrasStats,
  ExtrasArtGallery,
  ExtrasArtImage,
};

/// The name of the screen's class.
std::string_view ScreenName(ScreenId screen);
std::optional<ScreenId> FindScreen(std::string_view name);
std::vector<ScreenId> AllScreens();

}  // namespace menu
