#pragma once

#include "game/online/friends/FriendsScreen.h"

namespace online {

/// Logs in and out, and lists the player and the best friends.
class FacebookFriendsMenu : public FriendsScreen {
 public:
  FacebookFriendsMenu(menu::Context& game, FacebookManager& facebook,
                      std::optional<menu::ScreenId> previousMenu);

  void OnUpdateSessionStatus(std::string_view status) override;
  void OnUpdateUserFriends() override { BuildList(); }

 private:
  void BuildList();
  void FetchMissingFriends();

  const platform::Item ItemsOnlinePanel = Menu->Child("ItemsOnline");
  FacebookButton* LoginButton = nullptr;
};

}  // namespace online
