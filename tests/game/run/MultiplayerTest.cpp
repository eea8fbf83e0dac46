/*
 * Plays both ends of a lobby game by handing lobby events to the run and reading what it sends
 * back. The puppet lobby records messages without delivering them, so a test returns a sent text
 * through OnLobbyMessage before the run acts on it. Both tests go from the overlay through the
 * countdown to the results.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string_view>

#include "game/menu/Dispatch.h"
#include "game/menu/SharedState.h"
#include "game/run/RunRig.h"
#include "platform/UserId.h"

namespace run {
namespace {

using platform::SessionMode;
using testing::IsEmpty;
using testing::SizeIs;

constexpr platform::LobbyId TheLobby = 7;
constexpr platform::UserId TheServer = 1;
constexpr platform::UserId TheGuest = 2;

// The mode and lobby are set before Prepare, so the overlay already opens as a multiplayer one.
void JoinLobby(RunRig& rig, SessionMode mode) {
  rig.Level.Playing = mode;
  rig.Context().Shared.Lobby = TheLobby;
  rig.Context().Shared.LobbyServer = TheServer;
  rig.Content().RaceConfig.MP = true;
  rig.Prepare();
}

TEST(Multiplayer, TheServerCommandsTheStartAndTheHandOver) {
  RunRig rig;
  JoinLobby(rig, SessionMode::MultiplayerServer);
  rig.Events.Steam_UpdateLobby_UserLeave(TheLobby, 9);
  rig.Events.Steam_UpdateLobby_UserEnter(TheLobby, 8);
  // The start command leaves between 4.8 and 5.8 seconds after the key, not at once.
  rig.Press("RVK_RETURN");
  rig.Wait(4.8);
  EXPECT_THAT(rig.Lobby.Sent, IsEmpty());
  rig.Wait(1);
  ASSERT_THAT(rig.Lobby.Sent, SizeIs(1));
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1, rig.Lobby.Sent[0]);
  // Who left before there was a HUD is told once there is one; who joined then is not.
  const platform::Item news = rig.Context().Menus.HUD()->Menu->Child("LeavingText");
  EXPECT_EQ(news->Text(), "User 9 has left the game");
  rig.Events.Steam_UpdateLobby_UserEnter(TheLobby, 8);
  EXPECT_EQ(news->Text(), "User 8 has joined the game");

  const auto guest = std::make_shared<PuppetCar>();
  guest->User = TheGuest;
  rig.Events.HUD_AddCar(rig.Car, true);
  rig.Events.HUD_AddCar(guest, false);
  rig.ToResults();
  rig.Wait(4);
  EXPECT_TRUE(rig.Shown("key:wait_for_other_players"));
  EXPECT_THAT(rig.Lobby.Sent, SizeIs(1));

  // The guest never finished, which held back the second command. Their leaving ends that wait.
  rig.Events.Steam_UpdateLobby_UserLeave(TheLobby, TheGuest);
  rig.Wait(4);
  ASSERT_THAT(rig.Lobby.Sent, SizeIs(2));
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1, rig.Lobby.Sent[1]);
  EXPECT_EQ(rig.Screen(), "RaceResultsHurlbolt");
}

TEST(Multiplayer, AClientObeysOnlyItsServersTwoCommands) {
  constexpr std::string_view Start = "{ Command = 'StartRace' }";
  RunRig rig;
  JoinLobby(rig, SessionMode::MultiplayerClient);
  rig.Press("RVK_RETURN");
  // Each of these five messages spoils one part of the accepted one: sender, lobby, third
  // argument, text form or command name.
  rig.Events.OnLobbyMessage(TheLobby, TheGuest, 1, Start);
  rig.Events.OnLobbyMessage(TheLobby + 1, TheServer, 1, Start);
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 0, Start);
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1, "StartRace()");
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1, "{ Command = 'Win' }");
  EXPECT_EQ(rig.Screen(), "HUD_CutsceneBars");

  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1, Start);
  // A repeated start is ignored, so the play count stays at 1.
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1, Start);
  EXPECT_EQ(rig.Stunt().PlayCount, 1);
  rig.Events.HUD_AddCar(rig.Car, true);
  rig.ToResults();
  rig.Wait(4);
  EXPECT_TRUE(rig.Shown("key:wait_for_server_proceed"));

  rig.Press("RVK_ESCAPE");
  // Player entries of the wrong type don't stop the hand-over, which also ends the pause.
  rig.Events.OnLobbyMessage(TheLobby, TheServer, 1,
                            "{ Command = 'ProceedInternal', Players = { 5, { Score = 'x' } } }");
  EXPECT_EQ(rig.Screen(), "RaceResultsHurlbolt");
  EXPECT_EQ(rig.Variable("IntPause"), "0");
}

}  // namespace
}  // namespace run
