#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/UserId.h"

namespace platform {

/// The way to Steam, which answers through `SteamEvents`. As it stands it knows no user and no lobby.
class SteamBridge {
 public:
  virtual ~SteamBridge() = default;

  [[nodiscard]] virtual UserId OwnId() const { return 0; }
  [[nodiscard]] virtual std::string UserName(UserId /*user*/) const { return {}; }
  [[nodiscard]] virtual std::vector<UserId> Friends() const { return {}; }
  virtual void SetAchievement(std::string_view /*name*/) {}

  virtual void InviteToLobby(LobbyId /*lobby*/, UserId /*user*/) {}
  virtual void JoinLobby(LobbyId /*lobby*/) {}
  virtual void JoinListedLobby(int /*index*/) {}
  [[nodiscard]] virtual UserId LobbyOwner(LobbyId /*lobby*/) const { return 0; }
  [[nodiscard]] virtual std::vector<UserId> LobbyPlayers(LobbyId /*lobby*/) const { return {}; }
  [[nodiscard]] virtual std::string LobbyData(LobbyId /*lobby*/, std::string_view /*key*/) const {
    return {};
  }
  virtual void SetLobbyData(LobbyId /*lobby*/, std::string_view /*key*/, std::string_view /*value*/) {}
  [[nodiscard]] virtual std::string PlayerData(LobbyId /*lobby*/, UserId /*user*/,
                                               std::string_view /*key*/) const {
    return {};
  }
  virtual void SetOwnPlayerData(LobbyId /*lobby*/, std::string_view /*key*/, std::string_view /*value*/) {}

  /// Sends a text to everyone in the lobby, the sender included.
  virtual void SendToLobby(LobbyId /*lobby*/, int /*channel*/, std::string_view /*text*/) {}
};

}  // namespace platform
