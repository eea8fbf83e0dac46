#pragma once

#include <string_view>

#include "platform/Textures.h"
#include "platform/UserId.h"

namespace platform {

/// The Facebook bridge's answers. Users, friends and likes arrive as serialised-table text.
class FacebookEvents {
 public:
  virtual ~FacebookEvents() = default;

  virtual void Facebook_OnUpdateSessionStatus(std::string_view /*status*/) {}
  virtual void Facebook_OnUpdateUserinfo(std::string_view /*user*/) {}
  virtual void Facebook_OnReceiveUserFriend(std::string_view /*userFriend*/) {}
  virtual void Facebook_OnUpdateUserFriends() {}
  virtual void Facebook_OnUpdateUserLikes(std::string_view /*likes*/) {}
  virtual void Facebook_OnReceiveImage(const Texture& /*texture*/, std::string_view /*id*/) {}
};

/// The Steam bridge's reports on the way into a multiplayer game.
class SteamEvents {
 public:
  virtual ~SteamEvents() = default;

  virtual void steam_onjoinlobby(LobbyId /*lobby*/) {}
  virtual void steam_onlobbystart(LobbyId /*lobby*/, UserId /*server*/) {}
  virtual void Steam_UpdateUser(UserId /*user*/) {}
};

/// The Steam bridge's reports during a multiplayer game.
class LobbyEvents {
 public:
  virtual ~LobbyEvents() = default;

  virtual void Steam_UpdateLobby_UserEnter(LobbyId /*lobby*/, UserId /*user*/) {}
  virtual void Steam_UpdateLobby_UserLeave(LobbyId /*lobby*/, UserId /*user*/) {}
  virtual void Steam_UpdateLobby_UserDisconnect(LobbyId /*lobby*/, UserId /*user*/) {}
  virtual void Steam_UpdateLobby_UserKick(LobbyId /*lobby*/, UserId /*user*/) {}
  virtual void Steam_UpdateLobby_UserBan(LobbyId /*lobby*/, UserId /*user*/) {}
  virtual void OnLobbyMessage(LobbyId /*lobby*/, UserId /*sender*/, int /*channel*/,
                              std::string_view /*text*/) {}
};

}  // namespace platform
