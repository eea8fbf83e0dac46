#pragma once

#include "game/online/friends/FriendsScreen.h"

namespace online {

/// A developer's screen with a button for each thing that the Facebook bridge can do.
class FacebookTest : public FriendsScreen {
 public:
  FacebookTest(menu::Context& game, FacebookManager& facebook);

  void OnUpdateUserinfo() override;
  void OnUpdateUserFriends() override;

 private:
  void AddButtons();
  /// While logged out the button logs in.
  void AddAction(std::string_view caption, std::function<void(FacebookButton*)> action);
  void ReportLike() const;
  [[nodiscard]] std::string Setting(std::string_view name) const;
};

}  // namespace online
