/*
 * Takes a player through the login screen, by typed name or by Facebook, against small local web
 * servers, and follows the score uploads that use the resulting ID. The first tests check the
 * forms that are sent and the readers of the replies without any screen. The others click and type
 * in a running game, wait for its requests or log lines, and then look at the screen, the stored
 * ID and what the server received. Server handlers run beside the game, so flags they share with a
 * test are atomic.
 */
#include <atomic>
#include <thread>

#include "game/core/TableText.h"
#include "game/online/OnlineRig.h"
#include "game/online/server/HighscoreClient.h"
#include "host/frame/Host.h"
#include "host/input/RawInput.h"

namespace online {
namespace {

using support::WebServer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view NameButton = "key:button_NoFacebook_Login";
constexpr std::string_view FacebookLoginButton = "key:button_Facebook_Login_Long";
constexpr std::string_view SkipButton = "key:button_Skip_Login";
// A plain pointer, so that it can be joined to a std::string with + and can fill a reply's body
// directly. The ID 42 is the one that the tests expect to find stored and posted.
constexpr const char* UserReply = "{Function = 'OnReceiveUser', User = {ID = 42}}";

// The reply is captured by value because the handler outlives this call.
auto Answering(WebServer::Reply reply) {
  return [reply](const WebServer::Request&) { return reply; };
}

std::vector<std::string> Posts(const WebServer& server) {
  std::vector<std::string> posts;
  for (const auto& request : server.Requests()) {
    posts.push_back(request.Path + " " + request.Body);
  }
  return posts;
}

struct LoginRig : OnlineRig {
  using OnlineRig::OnlineRig;

  // The address is set before the screen opens, and the short wait lets the screen settle before a
  // test clicks. Without an argument the host is empty.
  void ToLogin(const std::string& server = {}) {
    Set("GameServerHost", server);
    Show("LoginMenu");
    Wait(0.2);
  }

  // The carriage return submits the name, and a \b in the text acts as a backspace.
  void EnterName(std::string_view typed) {
    Click(NameButton);
    Type(std::string(typed) + "\r");
  }

  // Plays one whole run that scores the given points in a single event and ends on the results
  // screen. The pause before the click gives the finished panel time to appear.
  void PlayFor(double points) {
    StartStunt("Stunt11");
    Score(6, points);
    Finish();
    Wait(0.5);
    Click("id:FinishedPanel");
    Until("RaceResultsHurlbolt");
  }

  [[nodiscard]] bool Reaches(std::string_view screen) {
    return Eventually([&] { return Screen() == screen; });
  }
  [[nodiscard]] bool Shows(std::string_view target) {
    return Eventually([&] { return Shown(target); });
  }
  /// Submits the typed name. Game time then stands still, so it is not the time-out that frees them.
  [[nodiscard]] bool SubmitFreesTheButtons() {
    // Notes that the manager enables its buttons again. A click could not show this as directly,
    // since it would also need the menu to react.
    struct Probe : SessionButton {
      void UpdateStatus(const FacebookManager& /*manager*/) override {}
      void Enable() override { Enabled = true; }
      bool Enabled = false;
    } probe;
    // Declared after the probe so that it ends first and the manager is not left with a button
    // that is gone.
    core::Scope registration;
    Facebook().AddButton(registration, probe);
    // Goes straight to the input devices, and the frames that follow are advanced by 0 seconds, so
    // the five-second time-out cannot be what enables the probe.
    Host().Devices().Type("\r");
    return support::Eventually([this] { Host().Advance(0); }, [&] { return probe.Enabled; });
  }
  [[nodiscard]] bool Hears(std::string_view line) {
    return Eventually([&] { return Logged(line); });
  }
};

// Covers the encoding and the number formats. A blank becomes %20 and not a plus sign, é becomes
// its two UTF-8 bytes, and -_.~ stay as they are.
TEST(Protocol, WritesTheFormsKeyByKey) {
  EXPECT_EQ(FacebookUserForm("17", "A=b &é-_.~+"), "FacebookID=17&Name=A%3Db%20%26%C3%A9-_.~%2B");
  EXPECT_EQ(ScoreForm({"Stunt11", 812.75, 7, {"11", "12"}}),
            "Script=Stunt11&Score=812.75&UserID=7&FriendsCounter=2&Friend0=11&Friend1=12");
  // Without a user the UserID key is left out altogether, and a large score is written in full
  // instead of with an exponent.
  EXPECT_EQ(ScoreForm({"Stunt11", 1e15}), "Script=Stunt11&Score=1000000000000000&FriendsCounter=0");
  // The playing time has six fixed decimals, unlike the score above, which is written as 812.75.
  EXPECT_EQ(StatisticsForm({"S", 1, "Car", 2, "Driver", 3, 12.5, 4, 5, 6, 7, 8, 9, "3DS"}),
            "Script=S&UserID=1&SelectedCarType=Car&SelectedCarPaint=2&SelectedCharacter=Driver"
            "&SelectedCharacterSkin=3&ScriptPlayingTime=12.500000&BoneScore=4&CoinScore=5&YellowCoinCount=6"
            "&OrangeCoinCount=7&RedCoinCount=8&BonusItemScore=9&DeviceName=3DS");
}

TEST(Protocol, TrustsNoTypeInAReply) {
  // The largest int is still accepted; one more, as in the list below, is not.
  EXPECT_EQ(ReadUserId(core::UnSerialize("{User = {ID = 2147483647}}")), 2147483647);
  // Zero, negative, fractional, too large and overflowing numbers are refused, and so are values
  // of another type, even the text '7'.
  for (const std::string id : {"0", "-3", "1.5", "2147483648", "1e999", "'7'", "true", "{}", "nil"}) {
    EXPECT_FALSE(ReadUserId(core::UnSerialize("{User = {ID = " + id + "}}"))) << id;
  }

  // A list that is no table counts as empty and a row that is no table is skipped. A field of the
  // wrong type falls back to its default while its row stays, so LocalUser = 1 does not count as
  // true.
  const ScoreLists lists = ReadScoreLists(core::UnSerialize(
      "{FriendsScores = 3, Scores = {7, {Place = '1', Name = 5, Score = 'x', FacebookID = {}, LocalUser = 1},"
      " {Place = 2, Name = 'Ada', Score = 8.5, FacebookID = 100004567890123, LocalUser = true}}}"));
  EXPECT_THAT(lists.FriendsScores, IsEmpty());
  // The 15-digit Facebook ID has to come out as text with every digit intact.
  EXPECT_THAT(lists.Scores, ElementsAre(testing::FieldsAre(std::nullopt, std::nullopt, 0, "", false),
                                        testing::FieldsAre(2, "Ada", 8.5, "100004567890123", true)));
}

// The second handler for A replaces the first, so the -1 is never recorded. The other four bodies
// reach no handler, and two of them are logged as holding no correct data.
TEST(HTTPClient, HandsOnlyARecordToTheLatestHandlerOfItsName) {
  OnlineRig game;
  HighscoreClient client(game.Services());
  std::vector<double> heard;
  client.SetFunction("A", [&](const auto&) { heard.push_back(-1); });
  client.SetFunction("A", [&](const auto& reply) { heard.push_back(*reply["N"].Number()); });
  for (const char* body : {"{Function = 'A', N = 1}", "{Function = 'B'}", "{Function = 1}", "7", "<html>"}) {
    client.Receive(body);
  }
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(game.TimesLogged("No correct data"), 2);
}

// The first visit sends the typed name and the second, after a restart, sends just the ID, which
// shows that the ID was kept on disk. The score that follows must use it too.
TEST(Login, ANamePlaysAndFindsItsRowThroughARealServerAlsoAfterARestart) {
  const WebServer server([](const WebServer::Request& request) {
    return WebServer::Reply{.Body = request.Path == GetUserPath ? UserReply
                                    : request.Path == AddScorePath
                                        ? "{Function = 'OnReceiveResults', Scores = {"
                                          "{Place = 1, Name = '^1menu_shop %s', Score = 9000},"
                                          "{Place = 2, Name = 'Zoë & Co', Score = 750, LocalUser = true}}}"
                                        : ""};
  });
  LoginRig game;
  game.ToLogin(server.Address());
  // The backspace has to remove the two-byte ö as one character, which leaves Zoë & Co.
  game.EnterName("Zoë & Cö\bo");
  ASSERT_TRUE(game.Reaches("MainMenu"));
  game.Restart();
  game.ToLogin(server.Address());
  game.Click(NameButton);
  ASSERT_TRUE(game.Reaches("MainMenu"));

  game.PlayFor(750);
  ASSERT_TRUE(game.Shows("id:proceed"));
  game.Click("id:proceed");
  game.Until("HighscoreMenu");
  EXPECT_TRUE(game.Shown("text:Zoë & Co"));
  // This name looks like a colour code, a text key and a format specifier, and must still be shown
  // exactly as the server sent it.
  EXPECT_TRUE(game.Shown("text:^1menu_shop %s"));

  // Two logins, one score and one set of statistics make four requests. The last two may arrive in
  // either order, so they are sorted, which puts OnAddScore2 before OnAddScriptStats.
  ASSERT_TRUE(game.Eventually([&] { return server.Requests().size() == 4; }));
  std::vector<std::string> posts = Posts(server);
  // The two uploads race each other.
  std::sort(posts.begin() + 2, posts.end());
  EXPECT_THAT(
      posts, ElementsAre(
                 "/gms/vudevedizurired/OnGetUser.php Name=Zo%C3%AB%20%26%20Co",
                 "/gms/vudevedizurired/OnGetUser.php UserID=42",
                 "/gms/vudevedizurired/OnAddScore2.php Script=Stunt11&Score=750&UserID=42&FriendsCounter=0",
                 testing::StartsWith("/gms/vudevedizurired/OnAddScriptStats.php Script=Stunt11&UserID=42&")));
}

// Runs the same visit against five kinds of failure. In each one the buttons must come back, no ID
// may be stored, skipping must work, and a run played afterwards must keep its score although the
// upload fails.
TEST(Login, ABadServerLeavesTheGameUsableAndLosesNothing) {
  const WebServer hanging(Answering({.Hang = true}));
  const WebServer garbage(Answering({.Body = "<html>{{{\xff"}));
  // A valid reply followed by 2 MiB of blanks, so that its size is the one thing wrong with it.
  const WebServer flood(Answering({.Body = UserReply + std::string(2 << 20, ' ')}));
  // 1e10 is a whole number but does not fit an int.
  const WebServer oddId(Answering({.Body = "{Function = 'OnReceiveUser', User = {ID = 1e10}}"}));
  const std::pair<std::string, const WebServer*> servers[] = {{"refusing", nullptr},
                                                              {"hanging", &hanging},
                                                              {"garbage", &garbage},
                                                              {"flood", &flood},
                                                              {"odd id", &oddId}};
  for (const auto& [kind, server] : servers) {
    SCOPED_TRACE(kind);
    LoginRig game;
    game.ToLogin(server ? server->Address() : "127.0.0.1:" + std::to_string(support::FreePort()));
    game.Click(NameButton);
    game.Type("Ada");
    // These two leave the game waiting, so it takes the time-out of five seconds to free the
    // buttons. The other three must free them while game time stands still.
    if (server == &hanging || server == &garbage) {
      game.Type("\r");
      ASSERT_TRUE(server == &hanging ? game.Eventually([&] { return !hanging.Requests().empty(); })
                                     : game.Hears("No correct data"));
      game.Wait(5.1);
    } else {
      ASSERT_TRUE(game.SubmitFreesTheButtons());
    }
    EXPECT_EQ(game.Screen(), "LoginMenu");
    EXPECT_FALSE(game.Content().Scores.UserID);
    game.Click(SkipButton);
    ASSERT_EQ(game.Screen(), "MainMenu");

    // Set by hand, as the login failed, so that the run has a user to upload for.
    game.Content().Scores.UserID = 42;
    game.PlayFor(750);
    game.Wait(5.1);
    EXPECT_TRUE(game.Shown("id:retry"));
    game.Restart();
    // The best score comes from the saved game and needs no upload to have worked.
    EXPECT_EQ(game.Content().FindStunt("Stunt11")->Stunt->HighestScore, 750);
  }
}

TEST(Login, ALateReplyIsStoredAndOnlyMovesOnFromTheLoginScreen) {
  for (const bool skipped : {false, true}) {
    // Declared before the server, whose handler reads it from another thread until the server is
    // destroyed.
    std::atomic<bool> answer = false;
    const WebServer server([&](const WebServer::Request&) {
      return WebServer::Reply{
          .Body =
              support::Eventually(std::this_thread::yield, [&] { return answer.load(); }) ? UserReply : ""};
    });
    LoginRig game;
    game.ToLogin(server.Address());
    game.EnterName("Ada");
    game.Wait(4.8);
    game.Click(SkipButton);
    EXPECT_EQ(game.Screen(), "LoginMenu") << "the buttons wait for five seconds";
    // Brings the wait to 5.1 seconds, just past the time-out.
    game.Wait(0.3);
    if (skipped) {
      game.Click(SkipButton);
      game.LoadStunt("Stunt11");
    }

    answer = true;
    ASSERT_TRUE(game.Eventually([&] { return game.Content().Scores.UserID == 42; }));
    game.Wait(0.1);
    // The ID is stored in both cases, but a player who has already skipped into a stunt must not
    // be pulled out of it.
    EXPECT_EQ(game.Screen(), skipped ? "HUD_CutsceneBars" : "MainMenu");
  }
}

TEST(Login, TheNameEntryStartsAfreshAndIsGivenUpWithTheScreen) {
  LoginRig game;
  game.ToLogin();
  game.Click(NameButton);
  game.Wait(0.7);
  // With nothing typed yet, the backspace has nothing to remove and the return must not submit an
  // empty name.
  game.Type("\b\r");
  // The euro sign takes three bytes and has to go with a single backspace.
  game.Type("ab€\b");
  EXPECT_EQ(game.Text("name:HighscoreName"), "ab");

  game.Press("RVK_ESCAPE");
  EXPECT_TRUE(game.Logged("Cancel TypeName"));
  // Typed after the cancel, so it must neither reach the entry nor submit anything.
  game.Type("x\r");
  game.Wait(0.6);
  EXPECT_FALSE(game.Shown("name:EnterNamePanel"));
  game.Click(NameButton);
  game.Type("c");
  // Neither ab nor x is left over; the underscore is added by the entry itself.
  EXPECT_EQ(game.Child("HighscoreName")->Text(), "c_");

  game.Show("MainMenu");
  // The entry was still open when the screen changed. It must not swallow these keys or submit its
  // c, so they work the main menu instead.
  game.Type("\r");
  game.Press("RVK_DOWN");
  game.Press("RVK_RETURN");
  EXPECT_EQ(game.Screen(), "ChapterSelect");
  EXPECT_FALSE(game.Content().Scores.UserID);
}

// The first user gets a reply without an ID and is logged out again; the second gets 42 and moves
// on. The posts show that each login sent its own user and not the one before.
TEST(Login, FacebookWaitsForTheUserOfThisSessionAndLogsOutWhenRefused) {
  std::atomic<bool> refuse = true;
  const WebServer server([&](const WebServer::Request&) {
    return WebServer::Reply{.Body = refuse ? "{Function = 'OnReceiveUser'}" : UserReply};
  });
  // Declared before the game, which keeps a pointer to it.
  FakeFacebook bridge;
  LoginRig game({.Platform = platform::Device::Android, .Facebook = &bridge});
  FacebookManager& facebook = game.Facebook();
  // Plays the part of the platform for one login: it reports the session as opened, checks that
  // the three calls came in this order, and then delivers the user's details, which lead to the
  // request to the server.
  const auto logInAs = [&](std::string_view user) {
    game.Click(FacebookLoginButton);
    game.Wait(0.4);
    facebook.Facebook_OnUpdateSessionStatus("OPENED");
    game.Wait(1);
    EXPECT_THAT(bridge.Take(), ElementsAre("CreateSession", "Login", "GetUserInfo"));
    facebook.Facebook_OnUpdateUserinfo(user);
  };
  game.ToLogin(server.Address());

  logInAs("{id = '1', name = 'Ada L'}");
  ASSERT_TRUE(game.Eventually([&] { return std::ranges::count(bridge.Calls, "Logout") == 1; }));
  game.Wait(0.5);
  // Drops the logout and anything else noted so far, since the next login compares the whole list.
  bridge.Take();
  facebook.Facebook_OnUpdateSessionStatus("CLOSED");
  game.Wait(0.4);

  refuse = false;
  logInAs("{id = '2', name = 'Bo'}");
  ASSERT_TRUE(game.Reaches("MainMenu"));
  EXPECT_THAT(Posts(server), ElementsAre(testing::EndsWith(" FacebookID=1&Name=Ada%20L"),
                                         testing::EndsWith(" FacebookID=2&Name=Bo")));
  // A Facebook user's ID is kept with the Facebook details, apart from the one that belongs to a
  // typed name.
  EXPECT_EQ(facebook.UserinfoTable.HighscoresID, 42);
  EXPECT_FALSE(game.Content().Scores.UserID);
}

// Nothing listens on the first address, so the session opens but the player stays on the login
// screen. The second click must carry on with that session, which is why OPENING may be logged
// just once.
TEST(Login, APlayerWhoIsLoggedInToFacebookAsksTheServerAgain) {
  LoginRig game;
  game.ToLogin("127.0.0.1:" + std::to_string(support::FreePort()));
  game.Click(FacebookLoginButton);
  game.Wait(7);
  ASSERT_EQ(game.Screen(), "LoginMenu");

  game.Set("GameServerHost", "");
  game.Click(FacebookLoginButton);
  game.Until("MainMenu", 1);
  EXPECT_EQ(game.TimesLogged("OPENING"), 1);
}

}  // namespace
}  // namespace online
