#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/NewItemList.h"
#include "game/online/login/NameEntry.h"

namespace online {

class FacebookButton;
class FacebookManager;
class UserLookup;

/// Between the title and the main menu: log in with Facebook, log in with a name, or skip.
class LoginMenu : public menu::MenuScreen {
 public:
  LoginMenu(menu::Context& game, FacebookManager& facebook, UserLookup& lookup,
            std::optional<menu::ScreenId> previousMenu);

  void Goto(menu::ScreenId target) { Leave(target); }

  void OnUpdateSessionStatus(std::string_view status) override;
  void OnUpdateUserinfo() override;
  void OnUpdateUserFriends() override;
  void KeyboardHidden() override;

 private:
  void AddButtons();
  FacebookButton& AddButton(std::string_view templateFile, std::string_view key);
  void CreateSessionAfter(double seconds);

  void DoFacebookLogin();
  void LogInWithoutFacebook();
  void DoSimpleLogin(const std::string& name);
  /// Disables the buttons until the answer comes, or for a few seconds. The request stays open beyond those.
  void StartTimeOut();

  FacebookManager& FBManager;
  UserLookup& Lookup;
  menu::NewItemList Items{Game};
  NameEntry Name;
  core::Thread TimeOutThread;
  /// Whether the manager's user is the one of the open session, and not one left from an earlier login.
  bool UserinfoKnown;
  bool WaitingForUserinfo = false;
};

}  // namespace online
