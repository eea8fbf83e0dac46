/*
 * Translates between screen ids and their names through one constant table. Lookups in both
 * directions scan that table, and the list of screens is read off it too, so a row is the single
 * place where an id and its name meet.
 */
#include "game/menu/ScreenId.h"

#include <algorithm>
#include <utility>

namespace menu {
namespace {

using enum ScreenId;
using Row = std::pair<ScreenId, std::string_view>;

// Each enumerator of ScreenId needs a row here, because ScreenName uses the row it finds without
// testing for the end of the table. The order of the rows is the order that AllScreens returns.
constexpr Row Names[] = {
    {IntroCompanies, "IntroCompanies"},
    {IntroMenu, "IntroMenu"},
    {MainMenu, "MainMenu"},
    {ChapterSelect, "ChapterSelect"},
    {RaceSelect, "RaceSelect"},
    {CarSelect, "CarSelect"},
    {CharacterSelect, "CharacterSelect"},
    {SinglePlay, "SinglePlay"},
    {CareerSettings, "CareerSettings"},
    {ExitMenu, "ExitMenu"},
    {RaceOverview, "RaceOverview"},
    {HUD_CutsceneBars, "HUD_CutsceneBars"},
    {HUD_Hurlbolt, "HUD_Hurlbolt"},
    {InGameMenu, "InGameMenu"},
    {RaceResultsHurlbolt, "RaceResultsHurlbolt"},
    {HighscoreMenu, "HighscoreMenu"},
    {LoginMenu, "LoginMenu"},
    {FacebookFriendsSelectorMenu, "FacebookFriendsSelectorMenu"},
    {FacebookFriendsMenu, "FacebookFriendsMenu"},
    {FacebookTest, "FacebookTest"},
    {FaceBookLikePopup, "FaceBookLikePopup"},
    {GooglePlayRatePopup, "GooglePlayRatePopup"},
    {DailyMissions, "DailyMissions"},
    {Lobby_Connecting, "Lobby_Connecting"},
    {Shop, "Shop"},
    {ShopItemScreen, "ShopItemScreen"},
    {ShopUpgrades, "ShopUpgrades"},
    {GetCoinsTapjoy, "GetCoinsTapjoy"},
    {AudioOptions, "AudioOptions"},
    {ExtrasCredits, "ExtrasCredits"},
    {OptionsMenu, "OptionsMenu"},
    {GameOptions, "GameOptions"},
    {VideoOptions, "VideoOptions"},
    {HelpMenu, "HelpMenu"},
    {ExtrasMenu, "ExtrasMenu"},
    {ExtrasStats, "ExtrasStats"},
    {ExtrasArtGallery, "ExtrasArtGallery"},
    {ExtrasArtImage, "ExtrasArtImage"},
};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view ScreenName(ScreenId screen) { return std::ranges::find(Names, screen, &Row::first)->second; }

// The match is exact, including case: "Shop" finds a screen, while "shop" gives an empty result.
std::optional<ScreenId> FindScreen(std::string_view name) {
  const auto* row = std::ranges::find(Names, name, &Row::second);
  return row == std::end(Names) ? std::nullopt : std::optional(row->first);
}

std::vector<ScreenId> AllScreens() {
  std::vector<ScreenId> screens;
  for (const auto& [screen, name] : Names) {
    screens.push_back(screen);
  }
  return screens;
}

}  // namespace menu
