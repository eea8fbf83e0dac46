/*
 * Shows the manager's friends in a scrolling list. The refresh button empties the list and asks
 * for friends; their arrival fills it again through `OnUpdateUserFriends`.
 */
#include "game/online/friends/FacebookFriendsSelectorMenu.h"

#include "game/content/Content.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/online/widgets/FacebookButton.h"

namespace online {

using menu::ScreenId;

FacebookFriendsSelectorMenu::FacebookFriendsSelectorMenu(menu::Context& game, FacebookManager& facebook,
                                                         std::optional<ScreenId> previousMenu)
    : FriendsScreen(game, facebook, ScreenId::FacebookFriendsSelectorMenu, previousMenu) {
  // The settings are written here and not in `Back`, so leaving by a direct call to `Back` does
  // not save them.
  AddBackButton([this] {
    Game.Content.WriteGameSettings();
    Back();
  });

  Items.UsePanel(ItemsOnlineBottomPanel);
  FacebookButton& refresh = AddButton("", "button_Facebook_RefreshFriends");
  refresh.SetActions({}, [this, &refresh] {
    EmptyList();
    FBManager.GetUserFriends(&refresh);
  });

  Items.UsePanel(ItemsOnlinePanel);
  FacebookButton& invite = AddButton("", "button_Facebook_InviteFriend");
  invite.SetActions({}, [this, &invite] {
    FBManager.ApprequestDialog(&invite, {.Title = "Play Wreckon Hurlbolt!",
                                         .Message = "Can you beat my score in Wreckon Hurlbolt?"});
  });

  // Shows what the manager already holds, without waiting for the next event.
  OnUpdateSessionStatus(FBManager.SessionStatus);
  OnUpdateUserFriends();
}

void FacebookFriendsSelectorMenu::Back() { Leave(PreviousMenu.value_or(ScreenId::MainMenu)); }

// The status text is not needed, as `ShowWhileOnline` asks the manager whether the login is valid.
void FacebookFriendsSelectorMenu::OnUpdateSessionStatus(std::string_view /*status*/) {
  ShowWhileOnline(ItemsOnlinePanel);
  ShowWhileOnline(ItemsOnlineBottomPanel);
}

void FacebookFriendsSelectorMenu::OnUpdateUserFriends() {
  EmptyList();
  FriendsItems.Fill(FBManager.Friends(), RowPause);
}

void FacebookFriendsSelectorMenu::EmptyList() {
  FriendsItems.Clear();
  // Ends a drag too, so that the new rows start from the top.
  Slider.Rewind();
}

}  // namespace online
