/*
 * Runs a score server and a client of it in one process and checks the rows, tallies and saved
 * lists that come of their messages. The client offers a score with one message and may name it
 * with a second, and both kinds of reply land in one shared string. The sockets need running
 * frames, so the tests pump the game until a reply or a log line turns up. A reply also shows that
 * earlier messages on the same connection have been handled.
 */
#include <fmt/core.h>

#include "game/core/TableText.h"
#include "game/online/OnlineRig.h"
#include "game/online/lan/Client.h"
#include "game/online/lan/HighscoreServer.h"

namespace online {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A score server and a client of it, over real sockets.
struct LanScores : testing::Test {
  // The server must report that it was created before the client connects, or the connection could
  // be refused. Both answer functions write to the same string, so a test can have one question
  // open at a time.
  void SetUp() override {
    const int port = support::FreePort();
    Game.Set("GameServerHost", fmt::format("127.0.0.1:{}", port));
    Scores.Listen(port);
    for (const char* answer : {"OnReceiveResults", "OnReceiveFriendsResults"}) {
      Peer.SetFunction(answer, [this](std::string_view data) { Answer = data; });
    }
    ASSERT_TRUE(Game.Eventually([&] { return Game.Logged("Created server"); }));
    Connect();
  }

  // A failed ASSERT leaves just this function, so the caller goes on after a connection that never
  // came about.
  void Connect() {
    Peer.Connect();
    ASSERT_TRUE(Game.Eventually([&] { return Peer.IsConnected; }));
  }

  /// The answer's rows, each as "place name score".
  std::vector<std::string> Ask(std::string_view function, const std::string& data) {
    // Without this the previous answer would end the wait at once and be read as the new one.
    Answer.clear();
    Peer.Send(function, data);
    EXPECT_TRUE(Game.Eventually([&] { return !Answer.empty(); }));
    std::vector<std::string> rows;
    for (const core::TableValue& row : core::UnSerialize(Answer).Items()) {
      // A missing name shows as ?, which keeps it apart from an empty one.
      rows.push_back(fmt::format("{} {} {}", row["Place"].Number().value_or(-1),
                                 row["Name"].Text().value_or("?"), row["Score"].Number().value_or(-1)));
    }
    return rows;
  }

  std::vector<std::string> Offer(int score, int facebookId = 0) {
    return Ask("OnGetScores",
               fmt::format("{{Script = 'Stunt11', Score = {}, FacebookID = {}}}", score, facebookId));
  }

  std::vector<int> PlacesAround(int score) {
    std::vector<int> places;
    for (const std::string& row : Offer(score)) {
      // The conversion stops at the blank after the place, so name and score are ignored.
      places.push_back(std::stoi(row));
    }
    return places;
  }

  // Declared first because the server and the client take its services, and therefore destroyed
  // last.
  OnlineRig Game;
  HighscoreServer Scores{Game.Services()};
  Client Peer{Game.Services()};
  std::string Answer;
};

TEST_F(LanScores, AnswersWithTheTopTenOrThePodiumAndTheNeighbours) {
  EXPECT_THAT(PlacesAround(0), ElementsAre(1, 2, 3, 8, 9, 10));
  EXPECT_THAT(Offer(1), SizeIs(10));
  EXPECT_TRUE(Answer.starts_with("{ { Place = 1, FacebookID = 0, Name = \"Unknown player\", Score = 0, },{ "))
      << Answer;
  for (int score = 100; score <= 800; score += 100) {
    Offer(score);
    Peer.Send("OnAddScore", fmt::format("P{}", score));
  }
  EXPECT_THAT(PlacesAround(301), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  // The rows fit a window from three places above the offered score to two below it, after the
  // podium. An offer of 300 ranks seventh, behind the equal P300, which gives places 4 to 9, while
  // 301 ranks sixth and gets the plain top ten.
  EXPECT_THAT(Offer(300), ElementsAre("1 P800 800", "2 P700 700", "3 P600 600", "4 P500 500", "5 P400 400",
                                      "6 P300 300", "7 P200 200", "8 P100 100", "9 Unknown player 0"));
  EXPECT_THAT(PlacesAround(50), ElementsAre(1, 2, 3, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(Scores.Scripts["Stunt11"].PlayCount, 13);
  // Despite its name the field is expected to hold the sum of the 13 offers: 0 + 1 + 3600 + 301 +
  // 300 + 50 = 4252.
  EXPECT_EQ(Scores.Scripts["Stunt11"].AvgScore, 4252);
}

TEST_F(LanScores, ARequestAddsOneEntryAtMostAndGoesWithItsConnection) {
  Offer(700, 5);
  Peer.Send("OnAddScore", "Ada");
  // The first name used up the offer of 700, so this one must add nothing.
  Peer.Send("OnAddScore", "Again");
  Offer(900, 5);
  Peer.Disconnect();
  ASSERT_TRUE(Game.Eventually([&] { return Game.Logged("Server:Disconnect "); }));
  Connect();
  EXPECT_EQ(Game.TimesLogged("Client:Connected"), 2);
  // The offer of 900 went with the old connection, so neither this name nor the friends request
  // after it has a score to work with.
  Peer.Send("OnAddScore", "Stale");
  Peer.Send("OnGetFriendsScores", "{Script = 'Stunt11', Friends = {5}}");

  EXPECT_EQ(Offer(300, 6).front(), "1 Ada 700");
  // Ten entries that were there from the start, and Ada.
  EXPECT_THAT(Scores.Scripts["Stunt11"].Scores, SizeIs(11));
  // Friend 5 brings the stored 700, the asker's own row carries the latest offer of 300 without a
  // name, and friend 8, who has no score, comes last with 0.
  EXPECT_THAT(Ask("OnGetFriendsScores", "{Script = 'Stunt11', Friends = {8, 5}}"),
              ElementsAre("1  700", "2 ? 300", "3  0"));
  EXPECT_EQ(Game.TimesLogged("send the friends result"), 1);
}

TEST_F(LanScores, NoMessageHarmsTheListsOrTheirFile) {
  // The message's own table adds one level, so the nesting comes to exactly MaxTableDepth.
  const std::string tooDeep =
      std::string(core::MaxTableDepth - 1, '{') + std::string(core::MaxTableDepth - 1, '}');
  const std::string malformed[] = {"",
                                   "os.exit()",
                                   "{Score = 1}",
                                   "{Script = 7, Score = 1}",
                                   "{Script = 'S'}",
                                   "{Script = 'S', Score = '1'}",
                                   "{Script = 'S', Score = 1e999}",
                                   "{Script = 'S', Score = 1, Extra = " + tooDeep + "}"};
  for (const std::string& message : malformed) {
    Peer.Send("OnGetScores", message);
  }
  Peer.Send("OnGetFriendsScores", "}{");
  Peer.Send("NoSuchMessage", "");

  const std::string hostile = R"({Script = '9 = }"\n', Score = 1e308, Place = 99, ['a b'] = {true}})";
  // Repeated offers of 1e308 add up to more than the largest double, about 1.8e308, so the tallies
  // must survive an overflow and still be saved and read back.
  for (int time = 0; time < 2; ++time) {
    Ask("OnGetScores", hostile);
    // The explicit length of 7 keeps the zero byte and the byte behind it, where a plain literal
    // would end early.
    Peer.Send("OnAddScore", std::string("\"}\\\r\n\0\xff", 7));
  }
  EXPECT_THAT(Ask("OnGetScores", hostile).front(), testing::StartsWith("1 "));
  // The extra one is the friends request with the reversed braces.
  EXPECT_EQ(Game.TimesLogged("Dropped a malformed"), std::size(malformed) + 1);
  EXPECT_TRUE(Game.Logged("Invalid function data received"));
  EXPECT_THAT(Scores.Scripts, SizeIs(1));

  ASSERT_TRUE(Scores.SaveScores());
  // A second server on the same services has to come up with lists equal to those just saved.
  EXPECT_TRUE(HighscoreServer(Game.Services()).Scripts == Scores.Scripts);
}

}  // namespace
}  // namespace online
