/*
 * Drives the game's lobby side through a scripted Steam bridge and compares the calls it makes in
 * return. Requests come in as console commands or as Steam events, and the bridge notes what it is
 * told to do as short texts in one list. Its queries give fixed answers, so an expected setup or
 * call can be read off the fake's own code.
 */
#include <fmt/core.h>

#include <map>

#include "game/online/OnlineRig.h"
#include "game/online/steam/SteamHooks.h"
#include "platform/EntryPoints.h"
#include "platform/SteamBridge.h"

namespace online {
namespace {

using platform::LobbyId;
using platform::UserId;
using testing::ElementsAre;
using testing::FieldsAre;

// Stands for user 1, Ada; every other user is called Bo, so the friends 2 and 3 share a name. User
// 1 owns lobby 9 and user 2 owns any other, which lets a test choose between host and guest by the
// lobby's number.
struct FakeSteam : platform::SteamBridge {
  UserId OwnId() const override { return 1; }
  std::string UserName(UserId user) const override { return user == 1 ? "Ada" : "Bo"; }
  std::vector<UserId> Friends() const override { return {2, 3}; }
  UserId LobbyOwner(LobbyId lobby) const override { return lobby == 9 ? 1 : 2; }
  std::vector<UserId> LobbyPlayers(LobbyId /*lobby*/) const override { return {2, 1}; }
  // A key that is not in the table throws, so a newly read lobby setting has to be added to Data
  // first.
  std::string LobbyData(LobbyId /*lobby*/, std::string_view key) const override { return Data.at(key); }
  std::string PlayerData(LobbyId /*lobby*/, UserId user, std::string_view key) const override {
    // The other player's skin is a number far beyond the range of an int, while the remaining keys
    // are answered with the key and the user, such as Car2.
    return key == "Skin" ? (user == 1 ? "3" : "1e300") : fmt::format("{}{}", key, user);
  }

  // Noted without a prefix, so a bare word in the list, such as Connected, is an achievement.
  void SetAchievement(std::string_view name) override { Calls.emplace_back(name); }
  void InviteToLobby(LobbyId lobby, UserId user) override {
    Calls.push_back(fmt::format("Invite {} {}", lobby, user));
  }
  void JoinLobby(LobbyId lobby) override { Calls.push_back(fmt::format("Join {}", lobby)); }
  void JoinListedLobby(int index) override { Calls.push_back(fmt::format("JoinListed {}", index)); }
  void SetLobbyData(LobbyId /*lobby*/, std::string_view key, std::string_view value) override {
    Calls.push_back(fmt::format("Lobby {}={}", key, value));
  }
  void SetOwnPlayerData(LobbyId /*lobby*/, std::string_view key, std::string_view value) override {
    Calls.push_back(fmt::format("Own {}={}", key, value));
  }

  std::map<std::string_view, std::string> Data{{"Race", "Stunt14"},
                                               {"LapCount", "2"},
                                               {"DamageMultiplier", "1.5"},
                                               {"BoostHealing", "1"},
                                               {"PhysicsSpeed", "fast"}};
  std::vector<std::string> Calls;
};

struct Lobby : testing::Test {
  Lobby() { Game.Show("MainMenu"); }

  // Has to be declared before the game, which is handed its address and must be gone before it.
  FakeSteam Steam;
  OnlineRig Game{{.Steam = &Steam}};
  platform::Handle<platform::SteamEvents> Events = Game.Services().EntryPoints.Steam;
};

TEST_F(Lobby, TheConsoleInvitesAndJoins) {
  // The lobby's number is quoted because it is odd and larger than 2 to the power of 53, so a
  // double could not hold it exactly.
  Game.Console("steam_invitefriend('109775240917155001', 'Bo')");
  Game.Console("steam_invitefriend(9, 'Cy')");
  Game.Console("steam_joinlistedlobby(4)");
  // Of the two friends called Bo the first one is invited. An unknown name is logged and still
  // leads to a call, with user 0.
  EXPECT_THAT(Steam.Calls, ElementsAre("Invite 109775240917155001 2", "Invite 9 0", "JoinListed 4"));
  EXPECT_TRUE(Game.Logged("Friend Cy not found"));
}

TEST_F(Lobby, JoiningHasAWayBackEvenFromARun) {
  Game.StartStunt("Stunt11");
  Events->steam_onjoinlobby(9);
  EXPECT_THAT(Steam.Calls, ElementsAre("Join 9"));
  EXPECT_EQ(Game.Screen(), "Lobby_Connecting");
  Game.Click("id:back");
  EXPECT_EQ(Game.Screen(), "MainMenu");
  EXPECT_EQ(Game.Context().Menus.HUD(), nullptr);
}

TEST_F(Lobby, TheSetupComesFromTheLobbyAndItsPlayers) {
  const SteamHooks& hooks = *Game.Game().Logic().Online.Steam;
  // The game type is 0 for the stunt game's own mode, which is no multiplayer copy; those count from 1.
  EXPECT_THAT(hooks.ReadSetup(9, 2),
              FieldsAre(9, 2, 0, "Stunt14", 2, 1.5, true, 0, 2,
                        ElementsAre(FieldsAre(2, "Bo", "Car2", testing::Gt(0), "Tuning2", "Character2"),
                                    FieldsAre(1, "Ada", "Car1", 3, "Tuning1", "Character1"))));
  // Index 2 in the list of multiplayer modes gives game type 3.
  Game.Content().ActiveGameMode = Game.Content().MPGameModes[2].get();
  EXPECT_EQ(hooks.ReadSetup(9, 2).GameType, 3);
}

TEST_F(Lobby, AStartIsDeclinedByTheHostAndEndsInTheMenus) {
  Events->steam_onlobbystart(8, 2);
  // Lobby 8 belongs to user 2, so this player withdraws only the own ready mark. The exchange
  // empties the list for the next start.
  EXPECT_THAT(std::exchange(Steam.Calls, {}), ElementsAre("Own Ready=0", "Connected"));
  Events->steam_onlobbystart(9, 1);
  // As the owner of lobby 9 the player must also take back the lobby's starting mark.
  EXPECT_THAT(Steam.Calls, ElementsAre("Own Ready=0", "Lobby Starting=0", "Connected"));
  EXPECT_EQ(Game.Screen(), "");
  EXPECT_EQ(Game.Context().Shared.LobbyServer, 1);
  const content::RaceConfig& config = Game.Content().RaceConfig;
  EXPECT_TRUE(config.MP);
  // Even a huge score must not win under the multiplayer setup.
  EXPECT_FALSE(config.Win(1, 1e9, true));

  // The start leaves no screen behind at first; the way back to the menus is taken in the frames
  // that follow.
  Game.Frames(2);
  EXPECT_TRUE(Game.Logged("Multiplayer games are not supported"));
  EXPECT_THAT(Game.Screen(), testing::AnyOf("MainMenu", "RaceSelect"));
}

}  // namespace
}  // namespace online
