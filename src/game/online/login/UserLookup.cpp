/*
 * Gets the player's id from the game server, by Facebook user or by name, and stores it where each
 * login keeps it. Both ways hand `Ask` a function that builds the request and one that takes the
 * answer. They share one client, so a new request replaces the callbacks of the one before.
 */
#include "game/online/login/UserLookup.h"

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/online/login/LoginMenu.h"

namespace online {

void UserLookup::AskForFacebookUser() {
  const auto form = [this] {
    return FacebookUserForm(FBManager.UserinfoTable.id, FBManager.UserinfoTable.name);
  };
  Ask(form, [this](std::optional<int> id) {
    if (!id) {
      FBManager.Logout(nullptr);
      return;
    }
    FBManager.UserinfoTable.HighscoresID = id;
    LeaveLoginScreen();
  });
}

void UserLookup::AskForNamedUser(std::string name) {
  const auto form = [this, name = std::move(name)] {
    // Checked when the connection opens, not when the login starts. Without a stored id an empty
    // name gives an empty form, which `Ask` does not send.
    if (const std::optional<int> stored = Game.Content.Scores.UserID) {
      return StoredUserForm(*stored);
    }
    return name.empty() ? std::string() : NamedUserForm(name);
  };
  Ask(form, [this](std::optional<int> id) {
    if (!id) {
      FBManager.StopAction();
      return;
    }
    Game.Content.Scores.UserID = id;
    Game.Content.WriteGameSettings();
    LeaveLoginScreen();
  });
}

void UserLookup::Ask(std::function<std::string()> form, std::function<void(std::optional<int>)> answered) {
  HighscoreClient.SetFunction(
      "OnReceiveUser", [this, answered = std::move(answered)](const core::TableValue& reply) {
        // The id is read while the reply is at hand, and only the number travels to the game
        // thread.
        Lifetime.Defer(Game.GameThread, [answered, id = ReadUserId(reply)] { answered(id); });
      });
  HighscoreClient.Connected = [this, form = std::move(form)] {
    if (const std::string text = form(); !text.empty()) {
      HighscoreClient.Send(GetUserPath, text);
    } else {
      Game.Log("No valid user id");
      FBManager.StopAction();
    }
  };
  HighscoreClient.NotConnected = [this] { FBManager.StopAction(); };
  HighscoreClient.Connect();
}

void UserLookup::LeaveLoginScreen() {
  // The cast gives null both for another screen and for no screen at all.
  if (auto* login = dynamic_cast<LoginMenu*>(Game.Menus.ActiveMenu())) {
    login->Goto(menu::ScreenId::MainMenu);
  }
}

}  // namespace online
