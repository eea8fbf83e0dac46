#pragma once

#include "game/online/friends/DragScroll.h"
#include "game/online/friends/FriendsScreen.h"

namespace online {

/// Lists the friends that the manager holds, fetches them anew and invites one to play.
class FacebookFriendsSelectorMenu : public FriendsScreen {
 public:
  FacebookFriendsSelectorMenu(menu::Context& game, FacebookManager& facebook,
                              std::optional<menu::ScreenId> previousMenu);

  void Back() override;
  void OnUpdateSessionStatus(std::string_view status) override;
  void OnUpdateUserFriends() override;

 private:
  void EmptyList();

  const platform::Item ItemsOnlinePanel = Menu->Child("ItemsOnline");
  const platform::Item ItemsOnlineBottomPanel = Menu->Child("ItemsOnlineBottom");
  DragScroll Slider{Game, Menu->Child("FriendsItemsHolder"), Menu->Child("FriendsItems")};
};

}  // namespace online
