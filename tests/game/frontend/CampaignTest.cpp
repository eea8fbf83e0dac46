/*
 * Plays through the menus that lead to a run: main menu, chapter and race selection, game mode
 * selection, exit question and race overview. Each test builds its own GameFixture, opens a screen
 * by name, sends keys or clicks, and then checks the open screen, the shown items or the content
 * behind them. Choices live in the content's game modes and in the shared menu state, so tests
 * also write there directly to set up a case. A recording Steam bridge shows what is sent to the
 * lobby.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/content/Content.h"
#include "game/frontend/side/SinglePlay.h"
#include "game/menu/Context.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "platform/SteamBridge.h"
#include "platform/Variables.h"
#include "support/GameFixture.h"

namespace {

using menu::ScreenId;
using support::GameFixture;
using testing::IsSupersetOf;

/// Chapter select, as a player who has closed the welcome finds it.
void ShowChapters(GameFixture& game) {
  game.Services().Variables.Set("AlReadyPlayed", "true");
  game.Show("ChapterSelect");
}

// Keeps only the latest value for each key, so a test sees the lobby's final state and not how
// often it was written.
struct RecordingSteam : platform::SteamBridge {
  platform::UserId OwnId() const override { return 77; }
  void SetLobbyData(platform::LobbyId /*lobby*/, std::string_view key, std::string_view value) override {
    Data[std::string(key)] = value;
  }
  std::map<std::string, std::string> Data;
};

TEST(MainMenu, LogsInByItselfAndListsFriendsFromTheNextVisit) {
  GameFixture game;
  game.Show("MainMenu");
  // The login finishes during this wait, but the menu that is already open does not gain the
  // friends entry; opening it again does.
  game.Wait(5);
  EXPECT_FALSE(game.Shown("key:menu_friends"));
  game.Show("MainMenu");
  EXPECT_TRUE(game.Shown("key:menu_friends"));
}

TEST(MainMenu, KeysReachEveryEntryAndPaidRewardsAreGone) {
  struct Case {
    bool Rated;
    bool Liked;
    int Ups;
    const char* Screen;
  };
  GameFixture game;
  // An entry that is gone moves the ones above it closer: two presses reach the like popup at
  // first, the rate popup once the game is liked, and the daily missions once it is rated as well.
  for (const Case& row : {Case{false, false, 1, "ChapterSelect"},
                          {false, false, 2, "FaceBookLikePopup"},
                          {false, false, 3, "GooglePlayRatePopup"},
                          {false, true, 2, "GooglePlayRatePopup"},
                          {true, true, 2, "DailyMissions"},
                          {true, true, 3, "AudioOptions"}}) {
    game.Content().TapJoy.IsRated = row.Rated;
    game.Content().TapJoy.IsLiked = row.Liked;
    game.Show("MainMenu");
    for (int press = 0; press < row.Ups; ++press) {
      game.Press("RVK_UP");
    }
    game.Press("RVK_RETURN");
    EXPECT_EQ(game.Screen(), row.Screen);
  }
}

TEST(ChapterSelect, TheWelcomeReturnsUntilItIsClosedAndThenStaysAway) {
  GameFixture game;
  game.Show("ChapterSelect");
  // With the welcome open this click leaves the player on the chapters, and it does not count as
  // closing the welcome, which is there again on the next visit.
  game.Click("id:tutorial");
  EXPECT_EQ(game.Screen(), "ChapterSelect");
  game.Show("ChapterSelect");
  game.Click("id:close");
  // The restart shows that the closing is stored and not just remembered by the running game.
  game.Restart();
  game.Show("ChapterSelect");
  EXPECT_FALSE(game.Shown("id:close"));
}

TEST(ChapterSelect, BackingOutOfTheTutorialRestoresTheChoiceAndEndsTutorialMode) {
  GameFixture game;
  ShowChapters(game);
  game.Press("RVK_RIGHT");
  content::Chapter& second = *game.Content().Hurlbolt.GetChapter(2);
  // A race other than the first, so that a restored choice can be told from a default one.
  second.ActiveRace = second.GetRace(3);

  game.Click("id:tutorial");
  EXPECT_EQ(game.Content().CurrentStunt()->Name, "StuntTutorial");
  EXPECT_TRUE(game.Context().Shared.TutorialMode);
  game.Press("RVK_ESCAPE");
  EXPECT_EQ(game.Screen(), "ChapterSelect");
  EXPECT_EQ(game.Content().CurrentStunt(), second.GetRace(3));
  EXPECT_FALSE(game.Context().Shared.TutorialMode);
}

TEST(ChapterSelect, CentresTheSelectedTileAndSendsItsPackageToTheShop) {
  GameFixture game;
  // A bought package drops out of the shop's list, so the position 3 expected below counts only
  // packages that are still for sale.
  game.Content().Hurlbolt.Packages.front()->Buy();
  ShowChapters(game);
  // Left from the first chapter wraps round to the far end of the strip, and the wait gives the
  // strip time to scroll there.
  game.Press("RVK_LEFT");
  game.Wait(1);
  const platform::Rect tile = game.Area("id:chapter#6");
  EXPECT_NEAR(tile.Left + tile.Width / 2, game.Context().VirtualSize().Width / 2, 0.5);

  game.Click("id:goto_shop");
  game.Click("id:yes");
  EXPECT_EQ(game.Screen(), "Shop");
  EXPECT_EQ(game.Context().Shared.Shop.ActiveCategory, menu::ShopCategory::Packages);
  EXPECT_EQ(game.Context().Shared.Shop.Package_SelectedPackage, 3);
}

TEST(RaceSelect, ShowsTheRecordAndRemembersThePosition) {
  GameFixture game;
  content::Mission& first = *game.Content().FindStunt("Stunt11")->Stunt;
  // Values that show the formatting: 99.6 is listed as 100 and 125 seconds as 0:02:05.
  first.HighestScore = 99.6;
  first.PlayCount = 7;
  first.TotalPlaytime = 125;
  ShowChapters(game);
  game.Press("RVK_RETURN");
  EXPECT_THAT(game.Texts(), IsSupersetOf({"4000", "2000", "1500", "100", "7", "0:02:05"}));

  // Left from the first race wraps to the last one. Escape clears the current stunt, yet the
  // position survives and selects the last race again on return.
  game.Press("RVK_LEFT");
  game.Press("RVK_ESCAPE");
  EXPECT_EQ(game.Content().CurrentStunt(), nullptr);
  game.Press("RVK_RETURN");
  EXPECT_EQ(game.Content().CurrentStunt(), game.Content().CurrentChapter()->Races.back());

  // The tutorial's chapter is too short for that position.
  content::GameMode& mode = game.Content().Hurlbolt;
  mode.ActiveChapter = mode.GetChapter(0);
  // Without an active race the screen falls back on the remembered position, which lies past the
  // end of this chapter and has to be brought back to a race that exists.
  mode.ActiveChapter->ActiveRace = nullptr;
  game.Context().Navigator.Open(ScreenId::RaceSelect);
  EXPECT_EQ(mode.CurrentStunt()->Name, "StuntTutorial");
}

TEST(RaceSelect, OnlyAMultiplayerModeTellsTheLobby) {
  RecordingSteam steam;
  GameFixture game({.Steam = &steam});
  ShowChapters(game);
  // The mode is not a multiplayer one yet, so opening the chapters must have written nothing.
  EXPECT_TRUE(steam.Data.empty());

  game.Content().Hurlbolt.MP = true;
  game.Show("ChapterSelect");
  game.Press("RVK_RETURN");
  game.Press("RVK_RIGHT");
  // Track and Race carry values of their own: after the step to the right Race is Stunt13 while
  // Track is Stunt11.
  EXPECT_EQ(steam.Data, (std::map<std::string, std::string>{
                            {"Chapter", "STUNT_Chapter1"}, {"Track", "Stunt11"}, {"Race", "Stunt13"}}));
}

// The first case goes a quarter of the way from 0 to 4. In the second, half the way would be -50,
// but a step is limited to 10. In the third, the rest of 0.005 is below the tolerance of 0.01, so
// the result is the target itself.
TEST(SinglePlay, SmartLerpIsLimitedAndArrives) {
  EXPECT_DOUBLE_EQ(frontend::SmartLerp(0, 4, 0.25, 0.01, 10), 1);
  EXPECT_DOUBLE_EQ(frontend::SmartLerp(0, -100, 0.5, 0.01, 10), -10);
  EXPECT_DOUBLE_EQ(frontend::SmartLerp(2.995, 3, 0.1, 0.01, 10), 3);
}

TEST(SinglePlay, PassesOverEmptySlotsAndLeadsToTheChaptersOrTheCareer) {
  GameFixture game;
  content::Content& content = game.Content();
  game.Show("SinglePlay");
  // None of these directions leads to another mode, so the selection has to stay on Hurlbolt after
  // each key.
  for (const char* key : {"RVK_LEFT", "RVK_UP", "RVK_RIGHT"}) {
    game.Press(key);
    EXPECT_EQ(content.ActiveGameMode, &content.Hurlbolt);
  }
  game.Click("key:button_proceed");
  EXPECT_EQ(game.Screen(), "ChapterSelect");

  content.ActiveGameMode = &content.Story;
  game.Context().Navigator.Open(ScreenId::SinglePlay);
  game.Wait(1);
  EXPECT_EQ(game.Text("name:CareerProgress"), "1/50");
  // The first Return opens the career settings, Right raises the physics speed to 2, and the
  // second Return has nothing to start.
  game.Press("RVK_RETURN");
  game.Press("RVK_RIGHT");
  game.Press("RVK_RETURN");
  EXPECT_EQ(content.Story.ActivePhysicsSpeed, 2);
  EXPECT_EQ(game.Screen(), "CareerSettings") << "the career has no race to start";
  game.Press("RVK_ESCAPE");
  EXPECT_EQ(game.Screen(), "SinglePlay");
}

TEST(ExitMenu, OpensOnNoAndQuitsOnYes) {
  GameFixture game;
  game.Show("ExitMenu");
  // Pressed without moving first, so a stray Return cannot quit the game.
  game.Press("RVK_RETURN");
  EXPECT_EQ(game.Screen(), "MainMenu");
  game.Show("ExitMenu");
  game.Click("id:yes");
  EXPECT_TRUE(game.HasQuit());
}

TEST(RaceOverview, SumsUpTheChoiceAndStartsItWithTheSteamId) {
  RecordingSteam steam;
  GameFixture game({.Steam = &steam});
  game.Show("RaceOverview");
  EXPECT_THAT(game.Texts(), IsSupersetOf({"The Scrapyard", "On", "1.00x", "Chaos"}));
  EXPECT_FALSE(game.Shown("key:button_LapCount"));
  EXPECT_FALSE(game.Shown("key:menu_race_tuning"));

  // The overview was opened directly, and stepping back must still bring up both models, which the
  // driver's screen relies on.
  game.Press("RVK_ESCAPE");
  EXPECT_EQ(game.Screen(), "CharacterSelect");
  EXPECT_TRUE(game.Context().Shared.CarRender && game.Context().Shared.CharacterRender);

  game.Show("RaceOverview");
  game.Click("key:menu_start_race");
  // Starting takes longer than the click, so the run's data is checked only once this screen has
  // come up.
  game.Until("HUD_CutsceneBars");
  EXPECT_EQ(game.Content().GameData.Track, "Stunt11");
  EXPECT_EQ(game.Content().GameData.ID, 77U);
  EXPECT_EQ(game.Variable("ActiveCar"), "");
}

}  // namespace
