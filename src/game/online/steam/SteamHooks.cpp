/*
 * Leads the player from a Steam lobby into a multiplayer run. Joining closes the active menu, if
 * there is one, and shows the connecting screen; the lobby's start then clears the menus, fills
 * the race configuration, notes lobby and server in the shared state and starts the session. The
 * session gets its settings from ReadSetup, which collects them from the data of the lobby and its
 * players. These values are texts, and a number that cannot be parsed counts as 0.
 */
#include "game/online/steam/SteamHooks.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "game/content/Content.h"
#include "game/core/Text.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "platform/LevelSession.h"
#include "platform/SteamBridge.h"

namespace online {
namespace {

double NumberIn(std::string_view text) { return core::ParseNumber(text).value_or(0); }

// Clamping comes before the cast because an int cannot hold every double. A text of "-3" gives 0,
// "2.7" gives 2.
int PaintIn(std::string_view text) {
  return static_cast<int>(std::clamp<double>(NumberIn(text), 0, std::numeric_limits<int>::max()));
}

/// The place of the active mode among the multiplayer modes, counted from 1; 0 when it is none of them.
int GameTypeOf(const content::Content& content) {
  for (std::size_t slot = 0; slot < content.MPGameModes.size(); ++slot) {
    // An empty slot is skipped but still counts: with slot 0 empty and the active mode in slot 1
    // the result is 2. The first test also keeps an empty slot from matching when no mode is
    // active.
    if (content.MPGameModes[slot] && content.MPGameModes[slot].get() == content.ActiveGameMode) {
      return static_cast<int>(slot) + 1;
    }
  }
  return 0;
}

}  // namespace

platform::UserId SteamHooks::steam_getfriendbyname(std::string_view name) const {
  for (const platform::UserId user : Steam.Friends()) {
    if (Steam.UserName(user) == name) {
      return user;
    }
  }
  Game.Log(fmt::format("Friend {} not found", name));
  return 0;
}

void SteamHooks::steam_invitefriend(platform::LobbyId lobby, std::string_view name) {
  Steam.InviteToLobby(lobby, steam_getfriendbyname(name));
}

void SteamHooks::steam_joinlistedlobby(int index) { Steam.JoinListedLobby(index); }

void SteamHooks::steam_onjoinlobby(platform::LobbyId lobby) {
  // A join can come while no menu is open, and then there is nothing to fade or close.
  if (menu::MenuScreen* screen = Game.Menus.ActiveMenu()) {
    screen->FadeOut();
    Game.Menus.ScrapClose();
  }
  Steam.JoinLobby(lobby);
  Game.Navigator.Open(menu::ScreenId::Lobby_Connecting);
}

void SteamHooks::steam_onlobbystart(platform::LobbyId lobby, platform::UserId server) {
  Game.Shared.LoadingScreen.reset();
  Steam.SetOwnPlayerData(lobby, "Ready", "0");
  // Steam lets only a lobby's owner change the lobby's data, whereas each member sets its own
  // player data, such as "Ready" above.
  if (Steam.LobbyOwner(lobby) == Steam.OwnId()) {
    Steam.SetLobbyData(lobby, "Starting", "0");
  }
  Game.Menus.Clear();

  content::RaceConfig& config = Game.Content.RaceConfig;
  config.LapCount = Steam.LobbyData(lobby, "LapCount");
  // No place or score wins a multiplayer run: the test answers false whatever it is given.
  config.Win = [](int /*place*/, double /*score*/, bool /*testOnly*/) { return false; };
  config.Career = false;
  config.MP = true;
  config.GoalText.clear();
  config.GoalText2.clear();

  // From here on the run heeds this lobby's news, and its server's commands.
  Game.Shared.Lobby = lobby;
  Game.Shared.LobbyServer = server;
  // Lobby and LobbyServer are set before the session starts, because Run::OnLobbyMessage drops
  // every message that does not match both.
  Game.Host.Session.StartMultiplayer(ReadSetup(lobby, server));
  Steam.SetAchievement("Connected");
}

void SteamHooks::Steam_UpdateUser(platform::UserId /*user*/) { Game.Log("Steam_UpdateUser"); }

platform::MultiplayerGameData SteamHooks::ReadSetup(platform::LobbyId lobby, platform::UserId server) const {
  // BoostHealing is on only for the exact text "1"; "true" or an empty text leaves it off.
  platform::MultiplayerGameData setup{
      .Lobby = lobby,
      .Server = server,
      .GameType = GameTypeOf(Game.Content),
      .Track = Steam.LobbyData(lobby, "Race"),
      .LapCount = NumberIn(Steam.LobbyData(lobby, "LapCount")),
      .DamageMultiplier = NumberIn(Steam.LobbyData(lobby, "DamageMultiplier")),
      .BoostHealing = Steam.LobbyData(lobby, "BoostHealing") == "1",
      .PhysicsSpeed = NumberIn(Steam.LobbyData(lobby, "PhysicsSpeed"))};
  for (const platform::UserId user : Steam.LobbyPlayers(lobby)) {
    setup.Players.push_back({.ID = user,
                             .Name = Steam.UserName(user),
                             .Car = Steam.PlayerData(lobby, user, "Car"),
                             .Skin = PaintIn(Steam.PlayerData(lobby, user, "Skin")),
                             .Tuning = Steam.PlayerData(lobby, user, "Tuning"),
                             .Character = Steam.PlayerData(lobby, user, "Character")});
  }
  // The count is taken after the loop, so it agrees with the rows in Players.
  setup.PlayerCount = static_cast<int>(setup.Players.size());
  return setup;
}

}  // namespace online
