#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/Scope.h"
#include "game/menu/Context.h"
#include "game/online/server/HighscoreClient.h"

namespace online {

class FacebookManager;

/// Asks the game server for the player's user id. It outlives the login screen, so that a late reply is still
/// stored; only a login screen that is still active goes on to the main menu.
class UserLookup {
 public:
  UserLookup(menu::Context& game, FacebookManager& facebook) : Game(game), FBManager(facebook) {}

  /// The id stays in memory, with the Facebook user. A refusal logs the player out of Facebook.
  void AskForFacebookUser();
  /// Asks by the stored id if there is one, else by `name`. The id is saved with the game.
  void AskForNamedUser(std::string name);

 private:
  /// `form` gives the request once the connection is open; an empty one is not sent.
  void Ask(std::function<std::string()> form, std::function<void(std::optional<int>)> answered);
  void LeaveLoginScreen();

  menu::Context& Game;
  FacebookManager& FBManager;
  online::HighscoreClient HighscoreClient{Game.Host};
  core::Scope Lifetime;
};

}  // namespace online
