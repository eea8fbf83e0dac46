/*
 * Follows a finished run through its uploads, the results screen and the highscore lists. The
 * puppet server keeps requests in connection order, and tests answer them by hand: Connected makes
 * the run write its form, while Received and NotConnected decide which buttons the results offer.
 * With a user id, a finished run opens two requests, the score first and the run's details second;
 * without one, only the details are sent. Indexes into Requests depend on that order.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>

#include "game/menu/Dispatch.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/run/RunRig.h"
#include "platform/Variables.h"

namespace run {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::string_view EmptyLists = "{ Function = 'OnReceiveResults', Scores = {}, FriendsScores = {} }";

/// 13 coins for the wallet, and 700 points.
void CollectCoins(RunRig& rig) {
  // Seven coins of 100 points give the 700.
  for (const int type : {101, 101, 101, 101, 102, 102, 103}) {
    rig.Score(type, 100);
  }
}

// Returns void because ASSERT_TRUE can't be used in a function that returns a value. The wait
// gives the login frames in which to complete.
void LogInToFacebook(RunRig& rig) {
  rig.Facebook().Login(nullptr);
  rig.Wait(10);
  ASSERT_TRUE(rig.Facebook().IsLoginValid());
}

TEST(Uploads, NameTheStuntPlayedHoweverLateTheConnectionOpens) {
  RunRig rig;
  rig.Content().Scores.UserID = 42;
  rig.Go();
  CollectCoins(rig);
  rig.Score(36, 50);
  rig.Events.CharacterDamage(250'000, "Wing");
  rig.Events.HUD_StuntFinished(rig.Car);
  rig.Frames();
  // The level name changes and the menus go before either connection opens, so both forms must
  // take Stunt11 from what the run kept, not from the current level.
  rig.Level.Name = "Menu";
  rig.Context().Menus.Clear();
  rig.Wait(9);

  ASSERT_THAT(rig.Server.Requests, SizeIs(2));
  for (const auto& request : rig.Server.Requests) {
    request->Report.Connected();
  }
  // 760 is 700 for the coins, 50 for type 36 and 10 for the hit on the wing.
  EXPECT_EQ(rig.Server.Requests[0]->Form, "Script=Stunt11&Score=760&UserID=42&FriendsCounter=0");
  EXPECT_THAT(rig.Server.Requests[1]->Form,
              AllOf(StartsWith("Script=Stunt11&UserID=42&"),
                    EndsWith("&BoneScore=10&CoinScore=700&YellowCoinCount=4&OrangeCoinCount=2&RedCoinCount=1"
                             "&BonusItemScore=500&DeviceName=Win32")));
}

// The choices are those the run started with, but the playing time is read when the connection
// opens. The clock runs on while the finished panel shows and stands still once the results are
// open.
TEST(Uploads, TellTheRunsChoicesAndTheClockAsItStandsWhenTheConnectionOpens) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "after the results opened" : "on the finished panel");
    RunRig rig;
    content::GameMode& mode = rig.Content().Hurlbolt;
    // Taken before the run, because the selections are changed further down.
    const std::string choices =
        fmt::format("&SelectedCarType={}&SelectedCarPaint={}&SelectedCharacter={}&SelectedCharacterSkin={}&",
                    mode.GetSelectedCar()->Name, mode.GetSelectedSkin(),
                    rig.Content().SelectedCharacter->RealName, rig.Content().SelectedCharacter->Skin);
    // The stunt's playtime adds up over runs, so the earlier total is subtracted to get this run's
    // share.
    const double playedBefore = rig.Stunt().TotalPlaytime;
    rig.Go();
    rig.Events.HUD_StuntFinished(rig.Car);
    // The player has moved on to the next run's choices when the server takes the connection.
    mode.SetSelectedCar(rig.Content().FindCar("WreckonCarTank"));
    mode.GetClassSelection().Skin["WreckonCarTank"] = 2;
    rig.Content().SelectedCharacter = rig.Content().FindCharacter("Player05");
    rig.Content().SelectedCharacter->Skin = 1;

    const auto connect = [&rig] {
      // No user id is set here, so request 0 carries the run's details. Its form is filled during
      // Connected and must be read afterwards.
      rig.Server.Requests.at(0)->Report.Connected();
      return rig.Server.Requests[0]->Form;
    };
    std::string form;
    if (!late) {
      rig.Wait(1);
      form = connect();
    }
    rig.Until("RaceResultsHurlbolt", 5);
    const double clockAtResults = rig.Stunt().TotalPlaytime - playedBefore;
    if (late) {
      rig.Wait(5);
      form = connect();
    }

    EXPECT_THAT(form, testing::HasSubstr(choices));
    std::smatch time;
    ASSERT_TRUE(std::regex_search(form, time, std::regex("&ScriptPlayingTime=([0-9.]+)&")));
    // The early connection opens 2 seconds before the results do, so it reports 2 seconds less.
    // The late one opens 5 seconds after them and still reports the time at which they opened.
    EXPECT_NEAR(std::stod(time[1]), late ? clockAtResults : clockAtResults - 2, 0.1);
  }
}

// Both ids are set, and 77 from Facebook wins over 42. The friend count comes before the numbered
// friend entries.
TEST(Uploads, PreferTheFacebookPlayersIdAndSendTheirFriends) {
  RunRig rig;
  rig.Content().Scores.UserID = 42;
  LogInToFacebook(rig);
  rig.Facebook().UserinfoTable.HighscoresID = 77;
  rig.Facebook().UserFriendsTable = {{"9001", {.id = "9001"}}};
  rig.Go();
  rig.Events.HUD_StuntFinished(rig.Car);
  rig.Server.Requests.at(0)->Report.Connected();
  EXPECT_THAT(rig.Server.Requests[0]->Form, EndsWith("&UserID=77&FriendsCounter=1&Friend0=9001"));
}

// Each hit of 1,000,000 is worth 40 points: 3 on the head give 120, 5 on the butt 200, and the
// wrist and knee together 80. That makes 400 for the body, and with 700 for coins and 555 for the
// bonus the total is 1655.
TEST(Results, AddUpCountAndPayOnceEvenWhenRebuilt) {
  RunRig rig;
  rig.Content().CoinMultiplier.CurrentLevel = 2;
  rig.SetCoins(0);
  rig.Go();
  for (const auto& [bone, hits] : {std::pair{"Head", 3}, {"Butt", 5}, {"LeftWrist", 1}, {"RightKnee", 1}}) {
    for (int hit = 0; hit < hits; ++hit) {
      rig.Events.CharacterDamage(1'000'000, bone);
    }
  }
  CollectCoins(rig);
  rig.Score(6, 555);
  rig.ToResults();
  rig.Wait(1);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"120", "200", "80", "400", "700", "555", "1655", "Bronze medal!"}));
  // After one second the wallet is still being counted up, so the rebuild below lands in the
  // middle of the payment.
  EXPECT_THAT(rig.Coins(), AllOf(testing::Gt(0), testing::Lt(52)));

  rig.Context().Menus.ActiveMenu()->Refresh();
  rig.Wait(4);
  // The 13 coins pay 52, four times their number, at multiplier level 2. Rebuilding the menu
  // neither restarts the payment nor counts a second win.
  EXPECT_EQ(rig.Coins(), 52);
  EXPECT_EQ(rig.Text("name:Details_Text_Coins_LEFT"), "52");
  EXPECT_EQ(rig.Stunt().WinCount, 1);
  EXPECT_EQ(rig.Stunt().GoalIndex, content::Mission::BronzeMedal);
  EXPECT_TRUE(rig.Shown("id:next"));
}

TEST(Results, KeepALongRowOfCoinsInsideItsPanel) {
  RunRig rig;
  rig.Go();
  for (int coin = 0; coin < 80; ++coin) {
    rig.Score(101, 1);
  }
  rig.ToResults();
  const platform::Rect strip = rig.Area("name:Coins");
  // Coins are numbered from 0, so #79 is the last of 80. Its right edge must meet the right edge
  // of the strip.
  const platform::Rect last = rig.Area("name:Coin#79");
  EXPECT_NEAR(last.Left + last.Width, strip.Left + strip.Width, 0.5);
}

TEST(Results, TheClickThatClosesAnUnlockMessagePressesNoButton) {
  RunRig rig;
  rig.Go();
  rig.Content().UnlockPopups = {"First", "Second"};
  rig.ToResults();
  for (const char* message : {"First", "Second"}) {
    EXPECT_EQ(rig.Text("name:UnlockText"), message);
    // The click lands where the retry button is, but the message takes it. Were it passed on, the
    // screen would change. The second message follows once the first is closed.
    rig.Click("id:retry");
    rig.Wait(1);
    EXPECT_EQ(rig.Screen(), "RaceResultsHurlbolt");
  }
  EXPECT_FALSE(rig.Shown("name:UnlockPanel"));
}

TEST(Results, OfferTheOfflineRowAtOnceWhenThereIsNothingToWaitFor) {
  RunRig rig;
  LogInToFacebook(rig);
  rig.Facebook().UserinfoTable.HighscoresID.reset();
  rig.Go();
  rig.ToResults();
  // With no id from either source no score is sent, so there is no reply to wait for and the
  // buttons appear at once.
  EXPECT_THAT(rig.Server.Requests, SizeIs(1));
  EXPECT_TRUE(rig.Shown("id:retry"));

  rig.Content().Scores.UserID = 42;
  rig.Go();
  // ToResults is not used here, because the connection has to fail between the finish and the key
  // press.
  rig.Events.HUD_StuntFinished(rig.Car);
  rig.Server.Requests.at(1)->Report.NotConnected();
  rig.Press("RVK_RETURN");
  EXPECT_TRUE(rig.Shown("id:retry"));
}

// Each run opens two requests, so 0 is the first run's score and 2 the second's. An answer to 0
// must not end the second run's wait, which lasts until somewhere between 4.8 and 5.2 seconds.
TEST(Results, WaitFiveSecondsForTheirOwnReplyAndStillTakeALateOne) {
  RunRig rig;
  rig.Content().Scores.UserID = 42;
  for (int run = 0; run < 2; ++run) {
    rig.Go();
    rig.ToResults();
  }
  rig.Server.Requests.at(0)->Report.Received(EmptyLists);
  rig.Wait(4.8);
  EXPECT_FALSE(rig.Shown("id:retry") || rig.Shown("id:proceed"));
  rig.Wait(0.4);
  EXPECT_TRUE(rig.Shown("id:retry"));

  // The late reply replaces the offline buttons with the way to the highscores.
  rig.Server.Requests.at(2)->Report.Received(EmptyLists);
  EXPECT_FALSE(rig.Shown("id:retry"));
  rig.Click("id:proceed");
  rig.Until("HighscoreMenu", 0.1);
}

TEST(Results, TakeNoHighscoresFromAnEarlierRunsReplyAndKeepTheirOwn) {
  using Report = void (*)(PuppetServer::Request&);
  // These lambdas capture nothing, so they convert to the plain function pointers stored in the
  // table.
  const Report noAnswer = [](PuppetServer::Request&) {};
  const Report answer = [](PuppetServer::Request& request) { request.Report.Received(EmptyLists); };
  const Report failure = [](PuppetServer::Request& request) { request.Report.NotConnected(); };
  // In each row the run's own request is settled first and the earlier run's second. An earlier
  // answer can't undo an own failure, and an earlier failure can't undo an own answer. While the
  // own request is still open, an earlier failure does bring up the offline buttons.
  const struct {
    Report Own;
    Report Earlier;
    bool Online;
    bool Offline;
  } cases[] = {
      {failure, answer, false, true},
      {noAnswer, failure, false, true},
      {answer, failure, true, false},
  };
  for (const auto& row : cases) {
    RunRig rig;
    rig.Content().Scores.UserID = 42;
    for (int run = 0; run < 2; ++run) {
      rig.Go();
      rig.ToResults();
    }
    row.Own(*rig.Server.Requests.at(2));
    row.Earlier(*rig.Server.Requests.at(0));
    EXPECT_EQ(rig.Shown("id:proceed"), row.Online);
    EXPECT_EQ(rig.Shown("id:retry"), row.Offline);
  }
}

TEST(Results, PostAGoldMedalOnPhonesOnly) {
  for (const platform::Device device : {platform::Device::Android, platform::Device::Win32}) {
    RunRig rig("Stunt24", {.Platform = device});
    rig.Services().Variables.Set("WebSiteHost", "example.invalid");
    LogInToFacebook(rig);
    // One score event earns at most one medal, so the stunt starts at silver to let a single event
    // reach gold.
    rig.Stunt().GoalIndex = content::Mission::SilverMedal;
    rig.Go();
    rig.Score(6, 100'000);
    rig.Events.HUD_StuntFinished(rig.Car);
    rig.Wait(4);
    EXPECT_EQ(
        rig.Logged("http://example.invalid/gms/vudevedizurired/achievements/achievement_STUNT24_gold.html"),
        device == platform::Device::Android);
  }
}

// The lists are pasted as rows between braces, and a trailing comma is accepted. Doubled braces
// are how fmt writes a literal one. The user id makes request 0 the score request, whose reply
// carries the lists.
void OpenHighscores(RunRig& rig, const std::string& scores, const std::string& friendsScores) {
  rig.Content().Scores.UserID = 42;
  rig.Go();
  rig.ToResults();
  rig.Server.Requests.at(0)->Report.Received(
      fmt::format("{{ Function = 'OnReceiveResults', Scores = {{ {} }}, FriendsScores = {{ {} }} }}", scores,
                  friendsScores));
  rig.Click("id:proceed");
  rig.Wait(1);
}

/// The rank, name and score of each row of the list in view.
std::vector<std::string> Rows(const RunRig& rig) {
  const std::vector<std::string> texts = rig.Texts();
  std::vector<std::string> rows;
  // Adding 2 to the index, rather than subtracting it from the size, keeps the unsigned arithmetic
  // from wrapping when there are fewer than two texts.
  for (std::size_t index = 0; index + 2 < texts.size(); ++index) {
    // A rank ends in a full stop and is followed by name and score. A name without width belongs
    // to the list out of view. Names are looked up by their text, so they should differ between
    // rows.
    if (texts[index].ends_with('.') && rig.Area("text:" + texts[index + 1]).Width > 0) {
      rows.push_back(fmt::format("{} {} {}", texts[index], texts[index + 1], texts[index + 2]));
    }
  }
  return rows;
}

TEST(Highscores, SortBothListsAndSwitchBetweenThem) {
  RunRig rig;
  LogInToFacebook(rig);
  rig.Facebook().UserFriendsTable = {{"9001", {.id = "9001"}}};
  OpenHighscores(rig,
                 "{ Place = 12, Name = 'menu_kmh', Score = 812.7 }, { Place = 7, Name = 'B', Score = 900 },"
                 "{ Place = 3, Name = 'A', Score = 900 }",
                 "{ Place = 12, Name = 'Friend', Score = 812 }, { Place = 40, Name = 'Me', Score = 5 }");
  // Equal scores are ordered by place, and 812.7 loses its fraction. The global list keeps the
  // server's places, while the friends list below numbers its own rows, turning places 12 and 40
  // into 1 and 2.
  EXPECT_THAT(Rows(rig), ElementsAre("3. A 900", "7. B 900", "12. menu_kmh 812"));
  rig.Click("id:friends");
  rig.Wait(1);
  EXPECT_THAT(Rows(rig), ElementsAre("1. Friend 812", "2. Me 5"));
  rig.Click("id:global");
  rig.Wait(1);
  EXPECT_THAT(Rows(rig), SizeIs(3));
}

TEST(Highscores, ShowTheRowsThatFitAndAlwaysThePlayersOwn) {
  RunRig rig;
  std::string scores;
  for (int place = 1; place <= 500; ++place) {
    scores += fmt::format("{{ Place = {0}, Name = 'P{0}', Score = {1}, LocalUser = {2} }},", place,
                          1000 - place, place == 321);
  }
  OpenHighscores(rig, scores, "");
  const std::vector<std::string> rows = Rows(rig);
  ASSERT_THAT(rows, SizeIs(10));
  // Ten rows fit. The first nine are the best places, and the last is given to the player's row:
  // place 321 with 1000 - 321 = 679 points.
  EXPECT_EQ(rows[8], "9. P9 991");
  EXPECT_EQ(rows[9], "321. P321 679");
  EXPECT_FALSE(rig.Shown("id:friends") || rig.Shown("id:next"));
}

}  // namespace
}  // namespace run
