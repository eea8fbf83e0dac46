/*
 * Builds a column of test buttons, most of them wired so that they log in first and do their
 * action once the player is online. Some actions go through the manager and others straight to the
 * bridge. What comes back is shown in the user panel and the friends list, or written to the log.
 */
#include "game/online/friends/FacebookTest.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/Palette.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/online/server/Protocol.h"
#include "game/online/widgets/FacebookButton.h"
#include "platform/System.h"
#include "platform/Variables.h"

namespace online {
namespace {

using Operation = platform::FacebookBridge::Operation;

constexpr double ButtonStep = 100;
constexpr std::size_t MaxRows = 15;
constexpr double SlowRowPause = 0.1;
constexpr double UserFadeRate = 4;

}  // namespace

FacebookTest::FacebookTest(menu::Context& game, FacebookManager& facebook)
    : FriendsScreen(game, facebook, menu::ScreenId::FacebookTest, {}) {
  Menu->Child("Background")->SetColor(core::Black);
  AddButtons();
  CreateSessionSoon();
  // Not every bridge can do every operation, so each direct call asks `Offers` first.
  if (Game.Host.Facebook.Offers(Operation::GetKeyHash)) {
    Game.Log(Game.Host.Facebook.GetKeyHash(Setting("AppPackage")));
  }
}

void FacebookTest::AddButtons() {
  platform::FacebookBridge& bridge = Game.Host.Facebook;
  Items.UsePanel(Menu->Child("Items"));

  AddAction("LOGOUT", [this](FacebookButton* button) { FBManager.Logout(button); });
  AddAction("SHARE", [this](FacebookButton* button) {
    FBManager.FeedDialog(button, {.Link = Setting("FacebookShareLink"),
                                  .Picture = Setting("FacebookSharePicture"),
                                  .Title = "Gebruiker heeft een nieuwe highscore gehaald!",
                                  .Caption = "All your base belong to us!",
                                  .Description = "Kan jij hem verslaan in dit spel?"});
  });
  AddAction("INVITE", [this](FacebookButton* button) {
    FBManager.ApprequestDialog(
        button,
        {.Title = "Test invitation", .Message = "This is a test.", .Link = Setting("FacebookShareLink")});
  });
  AddButton("LOGIN", "LIKE").OnReleased = [this] { Game.Host.System.OpenWebPage(Setting("FacebookPage")); };
  // Goes past the manager, so nothing is simulated: where the bridge lacks the operation, the
  // press does nothing.
  AddAction("SHOW FRIENDS", [&bridge](FacebookButton*) {
    if (bridge.Offers(Operation::GetUserFriends)) {
      bridge.GetUserFriends();
    }
  });
  AddAction("POST SCORE", [&bridge](FacebookButton*) {
    if (bridge.Offers(Operation::PostScore)) {
      bridge.PostScore();
    }
  });
  // Spaces the column once, after the last button has been added.
  Items.Format(0, 0, 0, ButtonStep);
}

void FacebookTest::AddAction(std::string_view caption, std::function<void(FacebookButton*)> action) {
  // The callbacks keep this pointer, so the button must stay in `Items` for as long as it can be
  // pressed.
  FacebookButton* button = &AddButton("LOGIN", caption);
  button->SetActions([this, button] { FBManager.Login(button); },
                     [button, action = std::move(action)] { action(button); });
}

void FacebookTest::OnUpdateUserFriends() {
  FriendsItems.Clear();
  std::vector<FacebookUser> friends = FBManager.Friends();
  if (!friends.empty()) {
    Game.Log(fmt::format("User has {} friends", friends.size()));
    // The log has the full count, but the list is cut: 40 friends give 15 rows. Without the
    // minimum, 4 friends would be padded to 15 with empty users.
    friends.resize(std::min(friends.size(), MaxRows));
    FriendsItems.Fill(std::move(friends), SlowRowPause);
  }
}

void FacebookTest::OnUpdateUserinfo() {
  const platform::Item panel = Menu->Child("Userpanel");
  // Comes before the login check, so that the panel also fades out after a logout. Its old texts
  // stay in place meanwhile.
  ShowWhileOnline(panel, UserFadeRate);
  if (!FBManager.IsLoginValid()) {
    return;
  }
  const FacebookUser& user = FBManager.UserinfoTable;
  panel->Child("Userid")->SetText(user.id);
  panel->Child("name")->SetText(user.name);
  panel->Child("gender")->SetText(user.gender);
  // Until the picture has arrived the panel keeps the image it has.
  if (const platform::Texture picture = FBManager.PictureOf(user.id)) {
    panel->Child("picture")->SetImage(picture);
  }
  ReportLike();
}

void FacebookTest::ReportLike() const {
  const std::vector<core::TableValue> likes = FBManager.UserLikesTable.Items();
  // No likes may also mean that they have not arrived, so nothing is reported.
  if (likes.empty()) {
    return;
  }
  const std::string page = Setting("FacebookPageID");
  // Without a page ID the answer is "not liked", so an empty setting cannot match a like whose id
  // is empty too.
  const bool liked = !page.empty() && std::ranges::any_of(likes, [&](const core::TableValue& like) {
    return ReadFacebookId(like["id"]) == page;
  });
  Game.Log(liked ? "User likes our page" : "User does not like our page yet");
}

std::string FacebookTest::Setting(std::string_view name) const { return Game.Host.Variables.Get(name); }

}  // namespace online
