/*
 * Plays the Facebook features against a fake bridge that records each call made to it. The tests
 * answer as the platform would, through the Facebook_On... handlers of FacebookManager, then let
 * game time pass and look at the recorded calls, the manager's state and the screen. The fixture
 * logs in first and empties the record, so the calls a test takes are those it caused. Friend
 * lists fill up over several frames, which is why many checks come after a wait.
 */
#include <fmt/core.h>

#include "game/menu/lists/NewItemList.h"
#include "game/online/OnlineRig.h"
#include "game/online/widgets/FacebookButton.h"
#include "game/online/widgets/FacebookFriend.h"
#include "game/online/widgets/HighscoreUser.h"

namespace online {
namespace {

using platform::Device;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A phone whose player is logged in to Facebook.
struct Friends : testing::Test {
  Friends() {
    Game.Show("DailyMissions");
    Facebook.Facebook_OnUpdateSessionStatus("OPENED");
    Facebook.Facebook_OnUpdateUserinfo("{id = 1, name = 'Ada', gender = 'female'}");
    Game.Wait(0.5);
    Bridge.Take();
  }

  // Sends friends 100, 101 and so on, one at a time, and then the notice that the batch is
  // complete. A count of 0 therefore stands for an empty answer. Doubled braces are how fmt writes
  // a single one.
  void Deliver(int count) {
    for (int number = 0; number < count; ++number) {
      Facebook.Facebook_OnReceiveUserFriend(fmt::format("{{id = '{0}', name = 'Pal {0}'}}", 100 + number));
    }
    Facebook.Facebook_OnUpdateUserFriends();
  }

  /// A list in a panel that the screen has no other use for.
  menu::NewItemList& EmptyList() {
    List.UsePanel(Game.Child("Items"));
    return List;
  }

  [[nodiscard]] double ListY() const { return Game.Child("FriendsItems")->Position().Y; }
  [[nodiscard]] double ListHeight() const { return Game.Child("FriendsItems")->GetSize().Height; }

  // Bridge comes before Game, which keeps a pointer to it, and List comes last because it uses the
  // game's context. Destruction runs the other way, so nothing outlives what it relies on.
  FakeFacebook Bridge;
  OnlineRig Game{{.Platform = Device::Android, .Facebook = &Bridge}};
  FacebookManager& Facebook = Game.Facebook();
  menu::NewItemList List{Game.Context()};
};

TEST(FacebookManager, UsesTheBridgeOnlyWhereThePlatformMay) {
  // Android logs in and out through the bridge, iOS uses it just for the user info and for
  // posting, and Win32 makes no calls at all. The post made before the login appears in none of
  // the lists, as it is dropped.
  const std::pair<Device, std::vector<std::string>> cases[] = {
      {Device::Win32, {}},
      {Device::IOS, {"GetUserInfo", "Post page", "Feed link", "PostScore"}},
      {Device::Android,
       {"CreateSession", "Login", "GetUserInfo", "Post page", "Feed link", "PostScore", "Logout"}},
  };
  for (const auto& [device, calls] : cases) {
    FakeFacebook bridge;
    OnlineRig game({.Platform = device, .Facebook = &bridge});
    game.ToTitle();
    FacebookManager& facebook = game.Facebook();
    facebook.PostAchievement(nullptr, "too early");
    facebook.CreateSession();
    facebook.Login(nullptr);
    game.Wait(1.6);
    if (device == Device::Android) {
      facebook.Facebook_OnUpdateSessionStatus("OPENED");
    }
    facebook.PostAchievement(nullptr, "page");
    facebook.FeedDialog(nullptr, {.Link = "link"});
    EXPECT_TRUE(facebook.IsLoginValid());
    game.Wait(1.6);
    facebook.PostScore(nullptr);
    facebook.Logout(nullptr);
    game.Wait(0.6);
    EXPECT_THAT(bridge.Calls, ElementsAreArray(calls)) << platform::DeviceName(device);
    // Logout on Android only asks the bridge. No closed status is sent back here, so the login
    // still counts, while on the other two it has ended at once.
    EXPECT_EQ(facebook.IsLoginValid(), device == Device::Android);
    EXPECT_EQ(facebook.Friends().size(), device == Device::Win32 ? 7 : 0);
  }
}

TEST_F(Friends, TheManagerDropsWhatItCannotReadAndSavesTheBestFriends) {
  // The first text can't be read and the second has no id, so both are dropped. The number 5 and
  // the string '5' are the same id, and the later friend replaces the earlier.
  for (const char* text :
       {"<html>", "{name = 'No id'}", "{id = 5, name = 'Old'}", "{id = '5', name = 'New'}"}) {
    Facebook.Facebook_OnReceiveUserFriend(text);
  }
  EXPECT_THAT(Facebook.Friends(), ElementsAre(testing::Field(&FacebookUser::name, "New")));

  // Info about another user drops what belonged to the last one, here the highscore id and the
  // friends, and asks for the new picture.
  Facebook.UserinfoTable.HighscoresID = 3;
  Facebook.Facebook_OnUpdateUserinfo("{id = 2, picture = 'url'}");
  EXPECT_FALSE(Facebook.UserinfoTable.HighscoresID);
  EXPECT_THAT(Facebook.Friends(), IsEmpty());
  Game.Set("AppPackage", "app");
  Facebook.Facebook_OnUpdateSessionStatus("CLOSED_LOGIN_FAILED");
  EXPECT_THAT(Bridge.Take(), ElementsAre("Download url 2", "GetKeyHash app"));

  Facebook.BestFriends = {"5", "3"};
  Game.Content().WriteGameSettings();
  // A second game on the same home folder has to read the ids back in the order in which they were
  // saved.
  EXPECT_THAT(OnlineRig({.Home = Game.Home()}).Facebook().BestFriends, ElementsAre("5", "3"));
}

TEST_F(Friends, DuringAnActionItsButtonSpinsAndTheOthersAreRedAndDeaf) {
  // The first caption is for a player who is logged out and the second for one who is logged in,
  // so this button reads button_yes until the session closes.
  auto& busy = EmptyList().Add<FacebookButton>(FacebookButtonTemplate, Facebook, "button_no", "button_yes");
  auto& other = List.Add<FacebookButton>(FacebookButtonTemplate, Facebook, "", "button_close");
  List.Format(0, 0, 0, 60);
  int releases = 0;
  other.OnReleased = [&] { ++releases; };
  EXPECT_TRUE(Game.Shown("key:button_yes"));

  // The button handed over is the one that spins. The action stays open until a session status
  // arrives, so the other button must still ignore clicks two seconds later.
  Facebook.Logout(&busy);
  Game.Wait(2);
  Game.Click("key:button_close");
  EXPECT_EQ(releases, 0);
  EXPECT_FALSE(Game.Shown("key:button_yes"));
  EXPECT_TRUE(Game.Shown("name:LoadImage"));
  EXPECT_NEAR(other.Item->Child("OnlineName")->GetColor().G, 0, 0.01);

  Facebook.Facebook_OnUpdateSessionStatus("CLOSED");
  Game.Wait(0.3);
  EXPECT_TRUE(other.Enabled);
  EXPECT_TRUE(Game.Shown("key:button_no"));
  EXPECT_FALSE(Game.Shown("name:LoadImage"));

  Facebook.Login(&busy);
  List.Clear();
  // Must not reach the buttons that are gone.
  Facebook.StopAction();
}

TEST_F(Friends, AHighscoreRowSizesItsRankAndAsksForAPictureOnlyWhenThereIsNone) {
  const HighscoreUser::Record user{.id = "7", .name = "menu_shop", .score = 812, .picture = "url"};
  auto& row = EmptyList().Add<HighscoreUser>(HighscoreRowTemplate, Facebook, user);
  EXPECT_EQ(row.Item->Child("Name")->Text(), "menu_shop");
  // The rank goes into one of three fields by its length: up to 99 in Rank10, 100 to 9999 in
  // Rank1000, and from 10000 in Rank10000. Both sides of each limit are tried, and the other two
  // fields must be hidden each time.
  const std::pair<int, std::string> ranks[] = {
      {99, "Rank10"}, {100, "Rank1000"}, {9999, "Rank1000"}, {10000, "Rank10000"}};
  for (const auto& [rank, chosen] : ranks) {
    row.SetRank(rank);
    EXPECT_EQ(Game.Text("name:" + chosen), fmt::format("{}.", rank));
    EXPECT_EQ(Game.Shown("name:Rank10") + Game.Shown("name:Rank1000") + Game.Shown("name:Rank10000"), 1);
  }

  Game.Frames(2);
  EXPECT_THAT(Bridge.Take(), ElementsAre("Download url 7"));
  // Once the picture for id 7 has arrived, other widgets for the same user must use it instead of
  // asking again.
  Facebook.Facebook_OnReceiveImage(Facebook.LoadingImages[0], "7");
  List.Add<HighscoreUser>(HighscoreTopRowTemplate, Facebook, user);
  List.Add<FacebookFriend>("Elements/MenuFacebookFriend.rvMenu", Facebook,
                           FacebookUser{.id = "7", .picture = "url"});
  Game.Frames(2);
  EXPECT_THAT(Bridge.Take(), IsEmpty());
}

TEST_F(Friends, FourBestFriendsAreTheMost) {
  Facebook.BestFriends = {"a", "b", "c"};
  EmptyList();
  for (const char* id : {"d", "e"}) {
    List.Add<FacebookFriendCheckbox>("Elements/MenuFacebookFriendCheckbox.rvMenu", Facebook,
                                     FacebookUser{id});
  }
  List.Format(0, 0, 0, 60);
  // "d" is the fourth and fits; "e" would be the fifth, so it is refused, logged and left without
  // a mark. Unticking "d" below makes room for it.
  Game.Click("name:CheckBox");
  Game.Click("name:CheckBox#1");
  EXPECT_THAT(Facebook.BestFriends, ElementsAre("a", "b", "c", "d"));
  EXPECT_TRUE(Game.Logged("too many best friends"));
  EXPECT_FALSE(Game.Shown("name:Check#1"));

  Game.Click("name:CheckBox");
  Game.Click("name:CheckBox#1");
  EXPECT_THAT(Facebook.BestFriends, ElementsAre("a", "b", "c", "e"));
}

TEST_F(Friends, ARebuildStopsTheEarlierFillingAndARefreshEmptiesTheList) {
  Game.Show("FacebookFriendsSelectorMenu");
  Deliver(40);
  Game.Wait(0.5);
  // About 15 of the 40 rows are in after half a second. The second delivery starts over, and the
  // height must end at exactly 40 rows, with none left from the first filling.
  EXPECT_NEAR(ListHeight(), 15 * 60, 2 * 60);
  Deliver(40);
  Game.Wait(2.1);
  EXPECT_EQ(ListHeight(), 40 * 60);

  Game.Click("key:button_Facebook_InviteFriend");
  // The invitation is still open, so this refresh is ignored and leaves no call. The one after
  // PUBLISHED goes through.
  Game.Click("key:button_Facebook_RefreshFriends");
  EXPECT_THAT(Bridge.Take(),
              ElementsAre("Invite Play Wreckon Hurlbolt! Can you beat my score in Wreckon Hurlbolt?"));
  Facebook.Facebook_OnUpdateSessionStatus("PUBLISHED");
  Game.Click("key:button_Facebook_RefreshFriends");
  Game.Wait(0.4);
  EXPECT_EQ(ListHeight(), 0);
  EXPECT_THAT(Bridge.Take(), ElementsAre("GetUserFriends"));

  Facebook.Facebook_OnUpdateSessionStatus("CLOSED");
  EXPECT_FALSE(Game.Shown("name:ItemsOnline"));
  Game.Click("key:button_back");
  EXPECT_EQ(Game.Screen(), "MainMenu");
}

TEST_F(Friends, OnlyALongListFollowsADragAndEasesBackIntoRange) {
  constexpr std::string_view Holder = "name:FriendsItemsHolder";
  Deliver(3);
  Game.Show("FacebookFriendsSelectorMenu");
  Game.Drag(Holder, {0, -100});
  EXPECT_EQ(ListY(), 0);

  Deliver(10);
  Game.Wait(1);
  const double lowest = Game.Area(Holder).Height - ListHeight();
  // Each pair is a drag and the place where the list should come to rest. -100 is within range and
  // stays; 200 more leaves the list at 100, from where it returns to 0; -300 goes past the lower
  // end and returns to it.
  for (const auto& [by, rest] : {std::pair{-100.0, -100.0}, {200.0, 0.0}, {-300.0, lowest}}) {
    const double released = ListY() + by;
    Game.Drag(Holder, {0, by});
    EXPECT_NEAR(ListY(), released, 0.01);
    Game.Frames(30);
    // Easing takes 60 frames and starts fast: at half time it has covered the square root of 0.5,
    // about 71 percent. From 100 back to 0 the list is then near 29.3.
    EXPECT_NEAR(ListY(), released + (rest - released) * std::sqrt(0.5), 0.01);
    Game.Frames(30);
    EXPECT_NEAR(ListY(), rest, 0.01);
  }

  Game.Drag(Holder, {0, 300});
  Game.Drag(Holder, {0, -200});
  const double caught = ListY();
  Game.Wait(1);
  EXPECT_EQ(ListY(), caught) << "a new press stops the easing";

  Deliver(40);
  // Short enough that the list is still filling, so its lower limit keeps moving down after the
  // press.
  Game.Wait(0.3);
  const double lowestAtPress = Game.Area(Holder).Height - ListHeight();
  ASSERT_LT(lowestAtPress, 0);
  Game.Drag(Holder, {0, lowestAtPress - 60});
  const double released = ListY();
  // Makes sure that the list was let go beyond the limit of that moment; otherwise it would have
  // no reason to ease back and the last check would prove nothing.
  ASSERT_LT(released, lowestAtPress);
  Game.Frames(61);
  EXPECT_NEAR(ListY(), released, 0.01) << "rows that came while it was held make room";
}

TEST_F(Friends, TheBestFriendsAreFetchedOnceAndListedInTheirOrder) {
  Facebook.BestFriends = {"102", "gone", "100"};
  Game.Show("FacebookFriendsMenu");
  // An empty answer is still an answer: the screen must not ask again during the second that
  // follows.
  Deliver(0);
  Game.Wait(1);
  EXPECT_EQ(std::ranges::count(Bridge.Calls, "GetUserFriends"), 1);

  Deliver(3);
  Game.Wait(2.1);
  std::vector<std::string> names = Game.Texts();
  std::erase_if(names, [](const std::string& text) { return text != "Ada" && !text.starts_with("Pal"); });
  // The player comes first, then the best friends in their saved order. "gone" matches no friend
  // and is skipped, and Pal 101 is not a best friend.
  EXPECT_THAT(names, ElementsAre("Ada", "Pal 102", "Pal 100"));

  Game.Click("key:button_Facebook_AddFriends");
  ASSERT_EQ(Game.Screen(), "FacebookFriendsSelectorMenu");
  Game.Click("key:button_back");
  EXPECT_EQ(Game.Screen(), "FacebookFriendsMenu");
}

TEST_F(Friends, TheTestScreenReachesEveryOperation) {
  Game.Set("FacebookShareLink", "link");
  Game.Set("FacebookPage", "https://example.invalid/us");
  Game.Set("FacebookPageID", "77");
  Game.Show("FacebookTest");
  EXPECT_TRUE(Game.Logged("the key hash"));
  Bridge.Take();
  for (const std::string button : {"SHARE", "INVITE", "LIKE", "SHOW FRIENDS", "POST SCORE", "LOGOUT"}) {
    Game.Click("text:" + button);
    // Ends the action that the click began, since the other buttons stay deaf while one is
    // running.
    Facebook.StopAction();
  }
  // Six buttons make five calls, because LIKE opens the web page instead of using the bridge.
  EXPECT_THAT(Bridge.Take(), ElementsAre("Feed link", testing::StartsWith("Invite"), "GetUserFriends",
                                         "PostScore", "Logout"));
  EXPECT_TRUE(Game.Logged("web page https://example.invalid/us"));

  Deliver(20);
  // The page id is set as text and arrives here as a number; the two must still match.
  Facebook.Facebook_OnUpdateUserLikes("{{id = '5'}, {id = 77}}");
  Game.Wait(3);
  EXPECT_TRUE(Game.Logged("User has 20 friends"));
  EXPECT_TRUE(Game.Logged("User likes our page"));
  EXPECT_EQ(Game.Text("name:gender"), "female");
  // This screen stops at 15 rows, although 20 friends were delivered.
  EXPECT_EQ(ListHeight(), 15 * 60);
}

}  // namespace
}  // namespace online
