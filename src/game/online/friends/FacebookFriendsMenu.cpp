/*
 * Rebuilds the list from the manager's data at construction, on each session status and when
 * friends arrive. The player's own row comes first, then the best friends that the manager has
 * loaded. Missing friends are requested only at construction and on a status change.
 */
#include "game/online/friends/FacebookFriendsMenu.h"

#include "game/online/facebook/FacebookManager.h"
#include "game/online/widgets/FacebookButton.h"

namespace online {
namespace {

using menu::ScreenId;

constexpr platform::Point AddFriendsPosition{280, 0};

}  // namespace

FacebookFriendsMenu::FacebookFriendsMenu(menu::Context& game, FacebookManager& facebook,
                                         std::optional<ScreenId> previousMenu)
    : FriendsScreen(game, facebook, ScreenId::FacebookFriendsMenu, previousMenu) {
  AddBackButton([this] { Leave(ScreenId::MainMenu); });

  Items.UsePanel(Menu->Child("ItemsOffline"));
  LoginButton = &AddButton("button_Facebook_Login", "button_Facebook_Logout");
  LoginButton->SetActions([this] { FBManager.Login(LoginButton); },
                          [this] { FBManager.Logout(LoginButton); });

  Items.UsePanel(ItemsOnlinePanel);
  FacebookButton& addFriends = AddButton("", "button_Facebook_AddFriends");
  addFriends.SetActions({}, Lifetime.Guard([this] { Leave(ScreenId::FacebookFriendsSelectorMenu); }));
  addFriends.Item->SetPosition(AddFriendsPosition);

  BuildList();
  FetchMissingFriends();
  CreateSessionSoon();
}

void FacebookFriendsMenu::OnUpdateSessionStatus(std::string_view status) {
  // A stored token is enough to log in without a press of the button.
  if (status == "CREATED_TOKEN_LOADED") {
    FBManager.Login(LoginButton);
  }
  BuildList();
  FetchMissingFriends();
}

void FacebookFriendsMenu::BuildList() {
  ShowWhileOnline(ItemsOnlinePanel);
  // Cleared before the login check, so that a logout empties the list and a rebuild during a fill
  // leaves no double rows.
  FriendsItems.Clear();
  if (!FBManager.IsLoginValid()) {
    return;
  }
  // The player's own row is left out until the user info has been fetched.
  if (FBManager.UserinfoTable.id.empty()) {
    FBManager.GetUserInfo();
  } else {
    FriendsItems.Add(FBManager.UserinfoTable);
  }

  std::vector<FacebookUser> bestFriends;
  const auto& friends = FBManager.UserFriendsTable;
  for (const std::string& id : FBManager.BestFriends) {
    // An id without loaded friend data is skipped, since `at` would throw. The rows keep the order
    // of `BestFriends`.
    if (friends && friends->contains(id)) {
      bestFriends.push_back(friends->at(id));
    }
  }
  FriendsItems.Fill(std::move(bestFriends), RowPause);
}

// Not asked again when the friends arrive: an answer with none would repeat the request for ever.
void FacebookFriendsMenu::FetchMissingFriends() {
  if (FBManager.IsLoginValid() && !FBManager.BestFriends.empty() && FBManager.Friends().empty()) {
    FBManager.GetUserFriends(nullptr);
  }
}

}  // namespace online
