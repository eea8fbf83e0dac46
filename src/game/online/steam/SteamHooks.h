#pragma once

#include <string_view>

#include "game/menu/Context.h"
#include "platform/GameData.h"
#include "platform/OnlineEvents.h"

namespace online {

/// The way from a Steam lobby into a multiplayer run, and the console's commands for lobbies.
class SteamHooks : public platform::SteamEvents {
 public:
  explicit SteamHooks(menu::Context& game) : Game(game), Steam(game.Host.Steam) {}

  /// The first friend of that name; 0, with a log line, when there is none.
  [[nodiscard]] platform::UserId steam_getfriendbyname(std::string_view name) const;
  void steam_invitefriend(platform::LobbyId lobby, std::string_view name);
  void steam_joinlistedlobby(int index);

  void steam_onjoinlobby(platform::LobbyId lobby) override;
  void steam_onlobbystart(platform::LobbyId lobby, platform::UserId server) override;
  void Steam_UpdateUser(platform::UserId user) override;

  /// The run-setup record that the lobby and its players hold now.
  [[nodiscard]] platform::MultiplayerGameData ReadSetup(platform::LobbyId lobby,
                                                        platform::UserId server) const;

 private:
  menu::Context& Game;
  platform::SteamBridge& Steam;
};

}  // namespace online
