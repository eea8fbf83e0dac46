/*
 * Runs the network layer against real servers on the local machine, and against the score service
 * it answers by itself. Connections report through callbacks, and those arrive while
 * Transport->Update() runs, so a test starts something and then calls RunUntil until the outcome
 * is there. Post wraps this for one HTTP exchange and turns the outcome into a string. The socket
 * tests run both ends from the same Transport, so one Update moves client and server alike.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/net/Address.h"
#include "host/net/Network.h"
#include "loopback/Loopback.h"
#include "support/SystemFixture.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view GetUser = "/gms/vudevedizurired/OnGetUser.php";
constexpr std::string_view AddScore = "/gms/vudevedizurired/OnAddScore2.php";

struct Net : testing::Test, support::SystemFixture {
  void RunUntil(const std::function<bool()>& done) {
    // A failed ASSERT leaves just this function, so the caller carries on after a timeout and must
    // cope with a missing result.
    ASSERT_TRUE(support::Eventually([&] { Transport->Update(); }, done));
  }

  /// The reply, or "failed" or "unreachable" when there is none.
  std::string Post(std::string_view host, std::string_view path, std::string_view form) {
    const auto connection = Transport->CreateHttpConnection();
    // NotConnected reports a connection that never came about as well as one that broke later.
    // This flag tells the two apart.
    bool connected = false;
    std::optional<std::string> outcome;
    connection->Connect(host, 80,
                        {.Connected =
                             [&] {
                               connected = true;
                               connection->Send(path, form);
                             },
                         .NotConnected = [&] { outcome = connected ? "failed" : "unreachable"; },
                         .Received = [&](std::string_view body) { outcome = body; }});
    // Callbacks must wait for an Update. A caller may still be storing the connection when Connect
    // returns, and here the callbacks use locals of this function.
    EXPECT_FALSE(connected || outcome) << "called back inside Connect";
    RunUntil([&] { return outcome.has_value(); });
    return outcome.value_or("");
  }

  // Optional so that a test can build it anew over the same home folder, as a restart of the game
  // would.
  std::optional<Network> Transport{std::in_place, Log, Variables, Home.Path()};
};

TEST(Address, IsANameWithAnOptionalPortAndNothingElse) {
  EXPECT_EQ(ParseAddress("scores.example", 80)->Port, 80);
  // The brackets keep the colons of the address apart from the one before the port, and they are
  // not part of the name.
  EXPECT_EQ(ParseAddress("[::1]:81", 80)->Name, "::1");
  EXPECT_EQ(ParseAddress("localhost:1236", 80)->Port, 1236);
  // Covers a missing name, an empty port, a port above 65535, and the path, user and scheme of a
  // full link.
  for (const char* text : {"", ":80", "a:", "a:70000", "a/b", "user@a", "http://a", "a b"}) {
    EXPECT_FALSE(ParseAddress(text, 80)) << text;
  }
}

TEST_F(Net, PostsTheFormOverHttp) {
  support::WebServer server(
      [](const auto& request) { return support::WebServer::Reply{.Body = "<" + request.Body}; });
  // The server echoes the body behind a "<", which shows that the form travels as it is, with its
  // escapes untouched.
  EXPECT_EQ(Post(server.Address(), GetUser, "Name=A%20B"), "<Name=A%20B");
  ASSERT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(server.Requests()[0].Path, GetUser);
  EXPECT_EQ(server.Requests()[0].ContentType, "application/x-www-form-urlencoded");
}

TEST_F(Net, ARefusalARedirectAnErrorAndAFloodAreFailures) {
  // A body of exactly MaxMessageSize still passes, and one byte more fails. The redirect must not
  // be followed, and an error status counts as a failure even with a body.
  const std::pair<support::WebServer::Reply, std::string> cases[] = {
      {{.Body = std::string(MaxMessageSize, 'x')}, std::string(MaxMessageSize, 'x')},
      {{.Body = std::string(MaxMessageSize + 1, 'x')}, "failed"},
      {{.Status = 307, .Location = "/elsewhere"}, "failed"},
      {{.Status = 500, .Body = "{ }"}, "failed"},
  };
  for (const auto& test : cases) {
    support::WebServer server([&](const auto&) { return test.first; });
    // Compared inside EXPECT_TRUE so that a failure does not print a body of the largest size.
    EXPECT_TRUE(Post(server.Address(), GetUser, "a=1") == test.second) << test.first.Status;
    // One request means that the form was neither sent again nor passed on to the redirect's
    // target.
    EXPECT_EQ(server.Requests().size(), 1U);
  }
  // Nobody listens on the free port, and the next name is no valid address. Both end in the same
  // callback, without Connected.
  EXPECT_EQ(Post("127.0.0.1:" + std::to_string(support::FreePort()), GetUser, ""), "unreachable");
  EXPECT_EQ(Post("no/host", GetUser, ""), "unreachable");
}

TEST_F(Net, GivesUpOnAServerThatHangs) {
  Transport.emplace(Log, Variables, Home.Path(), 200ms);
  support::WebServer server([](const auto&) { return support::WebServer::Reply{.Hang = true}; });
  // The short time limit may run out before or after Connected is called, so either outcome will
  // do.
  EXPECT_THAT(Post(server.Address(), GetUser, ""), testing::AnyOf("failed", "unreachable"));
}

TEST_F(Net, ADestroyedConnectionCallsNobody) {
  // The connection is a temporary and is gone at the end of this statement, before the Update that
  // would have called Connected.
  Transport->CreateHttpConnection()->Connect("", 80, {.Connected = [] { FAIL(); }});
  Transport->Update();
}

TEST_F(Net, LocalScoresKnowAUserAgainAndTakeANameAsData) {
  // Decodes to a name with a quote, SQL text, a double quote and a line break, so it tests both
  // the database and the way the reply is written.
  const std::string bobby = "Name=x%27%29%3B%20DROP%20TABLE%20users%3B%20%22%0A";
  EXPECT_THAT(Post("", GetUser, bobby), HasSubstr("ID = 1 "));
  EXPECT_THAT(Post("", GetUser, "FacebookID=77&Name=Ada"), HasSubstr("ID = 2 "));
  // A fresh transport over the same folder: the users have to come from disk.
  Transport.emplace(Log, Variables, Home.Path());
  EXPECT_THAT(Post("", GetUser, bobby), HasSubstr("ID = 1 "));
  // A user with a FacebookID is known by that id, so a new name still gives user 2. Without one
  // the name decides, as for user 1.
  EXPECT_THAT(Post("", GetUser, "FacebookID=77&Name=Renamed"), HasSubstr("ID = 2 "));
  EXPECT_THAT(Post("", GetUser, "Name="), HasSubstr("ID = nil"));
  EXPECT_THAT(Post("", AddScore, "Script=A&Score=5&UserID=1"),
              HasSubstr(R"(Name = "x'); DROP TABLE users; \034\010")"));
}

TEST_F(Net, LocalScoresListTheTopTenTheAskerAndTheFriends) {
  for (int user = 1; user <= 12; ++user) {
    const std::string id = std::to_string(user);
    Post("", GetUser, "FacebookID=f" + id + "&Name=P" + id);
    // Scores fall from 999 for P1 to 988 for P12, so a player's place equals their number.
    Post("", AddScore, "Script=Stunt11&UserID=" + id + "&Score=" + std::to_string(1000 - user));
  }
  // A high score in another script, which must not lift P11 in the list of Stunt11.
  Post("", AddScore, "Script=Stunt13&UserID=11&Score=5000");

  const std::string reply =
      Post("", AddScore, "Script=Stunt11&Score=1&UserID=12&FriendsCounter=1&Friend0=f11");
  // Cuts the friends off, because P11 is missing from the top ten but does appear among the
  // friends.
  const std::string everyone = reply.substr(0, reply.find("FriendsScores"));
  EXPECT_THAT(everyone, HasSubstr(R"(Place = 10, Name = "P10")"));
  EXPECT_THAT(everyone, Not(HasSubstr("P11")));
  EXPECT_THAT(everyone,
              HasSubstr(R"(Place = 12, Name = "P12", Score = 988.0, FacebookID = "f12", LocalUser = true)"));
  // Friends are ranked among themselves, so P11 and P12 take places 1 and 2 instead of 11 and 12.
  // The dots match the two opening braces without escaping them.
  EXPECT_THAT(reply, testing::ContainsRegex(
                         R"(FriendsScores = . . Place = 1, Name = "P11".*Place = 2, Name = "P12")"));
  // Not a number has no place in an order of scores, so it is refused.
  EXPECT_EQ(Post("", AddScore, "Script=Stunt11&Score=nan&UserID=12"), "failed");
}

TEST_F(Net, SocketMessagesArriveWholeAndInOrder) {
  const int port = support::FreePort();
  const auto server = Transport->CreateSocketServer();
  const auto client = Transport->CreateSocketClient();
  // Zero bytes throughout, so a message cut at the first zero would show up as too short.
  const std::string large(MaxMessageSize, '\0');
  std::vector<std::size_t> echoes;
  bool gone = false;

  server->Listen(" ", port,
                 {.Disconnected = [&](auto) { gone = true; },
                  .Received = [&](auto socket, auto id, auto data) { server->Send(socket, id + 1, data); }});
  client->Connect("127.0.0.1:" + std::to_string(port), 80,
                  {.Connected =
                       [&] {
                         client->Send(1, large);
                         // One byte too long. It gets no echo, but the connection must survive it,
                         // as the empty message after it still has to arrive.
                         client->Send(2, large + "!");
                         client->Send(3, "");
                       },
                   .Received =
                       [&](auto id, auto data) {
                         echoes.insert(echoes.end(), {id, data.size()});
                       }});
  // Each echo adds two numbers, its id and its size. The server answers with id + 1, so messages 1
  // and 3 come back as 2 and 4.
  RunUntil([&] { return echoes.size() == 4; });
  EXPECT_THAT(echoes, ElementsAre(2, MaxMessageSize, 4, 0));

  client->Disconnect();
  RunUntil([&] { return gone; });
}

TEST_F(Net, WhatWasSentBeforeADisconnectStillArrives) {
  const int port = support::FreePort();
  const auto server = Transport->CreateSocketServer();
  const auto client = Transport->CreateSocketClient();
  std::vector<platform::FunctionId> arrived;
  bool gone = false;

  server->Listen(" ", port,
                 {.Disconnected = [&](auto) { gone = true; },
                  .Received =
                      [&](auto socket, auto id, auto) {
                        arrived.push_back(id);
                        // The client has already disconnected when this is sent, so its Received
                        // must stay silent.
                        server->Send(socket, id, "too late");
                      }});
  client->Connect("127.0.0.1", port,
                  {.Connected =
                       [&] {
                         client->Send(1, "score");
                         // Gives the connection a large backlog, so the disconnect comes while
                         // there is still much to send.
                         client->Send(2, std::string(MaxMessageSize, 'x'));
                         client->Send(3, "name");
                         // Called from inside the client's own callback, right after the sends.
                         // What is queued has to go out first.
                         client->Disconnect();
                       },
                   .Received = [](auto...) { FAIL(); }});
  RunUntil([&] { return gone; });
  EXPECT_THAT(arrived, ElementsAre(1, 2, 3));
}

TEST_F(Net, APeerThatAnnouncesTooMuchIsCutOff) {
  const int port = support::FreePort();
  const auto server = Transport->CreateSocketServer();
  bool gone = false;
  server->Listen(" ", port,
                 {.Disconnected = [&](auto) { gone = true; }, .Received = [](auto...) { FAIL(); }});

  // A plain socket, because the peer has to send bytes that do not form a proper message.
  const int peer = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
  // Nothing waits between Listen and this call, so the port has to be open when Listen returns.
  ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The peer sends no more than these bytes and stays connected, so the server must hang up on
  // their account alone. Waiting for the rest would never end.
  ASSERT_EQ(write(peer, "\xff\xff\xff\x7f\0\0\0\0", 8), 8);
  RunUntil([&] { return gone; });
  close(peer);

  bool failed = false;
  const auto second = Transport->CreateSocketServer();
  // The first server still holds the port. The failure arrives through an Update, like other
  // outcomes.
  second->Listen(" ", port, {.Failed = [&] { failed = true; }});
  RunUntil([&] { return failed; });
}

}  // namespace
}  // namespace host
