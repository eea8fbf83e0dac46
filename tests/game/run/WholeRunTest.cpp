/*
 * Plays stunts through to the results, the pause menu or the chapter list and checks what is left
 * afterwards: coins, medals, the pause variable, sounds and listeners. The tests build their own
 * GameFixture and drive it mostly by keys and clicks, but hand releases straight to a screen where
 * two must arrive with no frame between them. The order and length of the key presses are part of
 * the scenario, because they decide which stage of a run gets interrupted.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "game/content/Content.h"
#include "game/core/Scheduler.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"
#include "host/audio/SoundService.h"
#include "host/frame/Host.h"
#include "host/input/InputService.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"
#include "support/GameFixture.h"

namespace run {
namespace {

using support::GameFixture;

constexpr std::string_view Gas = "RVK_UP";
constexpr std::string_view Eject = "RVK_LSHIFT";

// The release at the end matters as much as the hold: with Eject, letting go is what throws the
// driver.
void Hold(GameFixture& game, std::string_view key, double seconds) {
  game.Down(key);
  game.Wait(seconds);
  game.Up(key);
}

/// Wins the first stunt with 50 coins for the wallet, and closes the unlock message.
void WinWithCoins(GameFixture& game) {
  game.StartStunt("Stunt11");
  // The wallet starts at zero, so a later Coins() shows only what this win has paid.
  game.SetCoins(0);
  for (int coin = 0; coin < 10; ++coin) {
    game.Score(103, 150);
  }
  game.Finish();
  game.Press("RVK_RETURN");
  game.Click("name:UnlockText");
}

TEST(WholeRun, AMedalWonWithKeysIsPaidAndLastsARestart) {
  GameFixture game;
  game.StartStunt("Stunt11");
  game.SetCoins(0);
  game.Down(Gas);
  game.Wait(2.3);
  game.Down("RVK_LCONTROL");
  game.Wait(1.9);
  // The driver is thrown 4.78 seconds after the gas goes down (2.3 + 1.9 + 0.58), with both other
  // keys still held.
  Hold(game, Eject, 0.58);
  game.Up(Gas);
  game.Up("RVK_LCONTROL");
  game.Until("RaceResultsHurlbolt", 60);
  game.Wait(5);

  const auto number = [&](const std::string& name) { return std::stoi(game.Text("name:" + name)); };
  const int total = number("Score_Total");
  // Six part scores feed the first two big ones, three each. The third big score enters the total
  // directly.
  EXPECT_EQ(number("Score#0") + number("Score#1") + number("Score#2"), number("Score_Big#0"));
  EXPECT_EQ(number("Score#3") + number("Score#4") + number("Score#5"), number("Score_Big#1"));
  EXPECT_EQ(number("Score_Big#0") + number("Score_Big#1") + number("Score_Big#2"), total);
  const int coins = game.Coins();
  EXPECT_GT(coins, 0);

  game.Restart();
  // Looked up after the restart, so the values are those the restarted game holds and not a
  // reference taken before it.
  const content::Mission& stunt = *game.Content().FindStunt("Stunt11")->Stunt;
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(stunt.HighestScore, total);
  EXPECT_GE(stunt.GoalIndex, content::Mission::BronzeMedal);
  EXPECT_TRUE(game.Content().FindStunt("Stunt13")->Stunt->Available);
}

TEST(WholeRun, NothingThatCutsTheCountShortCostsACoin) {
  const std::function<void(GameFixture&)> interruptions[] = {
      [](GameFixture& game) { game.Restart(); },
      [](GameFixture& game) { game.Console("Reset()"); },
      [](GameFixture& game) { game.Console("refreshactivemenu"); },
      [](GameFixture& game) { game.Click("id:back"); },
  };
  for (const auto& interrupt : interruptions) {
    GameFixture game;
    WinWithCoins(game);
    // One second starts the count but does not end it, so the interruption falls in the middle.
    // Exactly 50 afterwards means the rest was neither lost nor paid twice.
    game.Wait(1);
    EXPECT_LT(game.Coins(), 50);
    interrupt(game);
    game.Wait(4);
    EXPECT_EQ(game.Coins(), 50);
  }
}

TEST(WholeRun, TwoQuickReleasesLeaveTheResultsOrTheHighscoresOnce) {
  for (const bool highscores : {false, true}) {
    GameFixture game;
    WinWithCoins(game);
    // With Stunt14 open as well, proceeding twice could run on past Stunt13, and the last check
    // would notice.
    game.Content().FindStunt("Stunt14")->Stunt->Available = true;
    if (highscores) {
      game.Context().Navigator.Open(menu::ScreenId::HighscoreMenu);
    }
    menu::MenuScreen& screen = *game.Context().Menus.ActiveMenu();
    const platform::Item button = screen.Menu->Child("ProceedButton")->Add(menu::templates::ButtonRight);
    button->SetId("next");
    screen.MouseRelease(button, {});
    screen.MouseRelease(button, {});
    game.Until("CarSelect");
    EXPECT_EQ(game.Content().CurrentStunt()->Name, "Stunt13");
  }
}

TEST(WholeRun, TwoQuickReleasesLeaveThePauseMenuOnce) {
  GameFixture game;
  for (const auto& ids : {std::array{"restart", "abort"}, std::array{"abort", "restart"}}) {
    game.LoadStunt("Stunt11");
    game.Press("RVK_ESCAPE");
    menu::MenuScreen& pause = *game.Context().Menus.ActiveMenu();
    const platform::Item button = pause.Menu->Child("Items")->Add(menu::templates::Row);
    for (const char* id : ids) {
      // The one button changes its id between the releases, so the same screen is asked for both
      // exits in a row.
      button->SetId(id);
      pause.MouseRelease(button, {});
    }
    game.Wait(1);
    // Whichever exit wins, the screen must be the one that goes with the level.
    const bool inStunt = game.Services().Session.ScriptName() == "Stunt11";
    EXPECT_EQ(game.Screen(), inStunt ? "HUD_CutsceneBars" : "RaceSelect") << ids[0];
  }
}

/// Plays the tutorial, which passes through every stage that a run can be in, up to that stage.
void PlayTutorial(GameFixture& game, int stages) {
  // A step relies on the state left by the steps before it, so a stage is reached by playing all
  // the lower ones. Stopping after four steps leaves Eject held down; the fifth lets it go.
  for (int stage = 0; stage < stages; ++stage) {
    switch (stage) {
      case 0:
        game.Press("RVK_RETURN");
        break;
      case 1:
        game.Wait(4.5);
        break;
      case 2:
        Hold(game, Gas, 1);
        break;
      case 3:
        Hold(game, Gas, 8);
        game.Down(Eject);
        game.Wait(0.6);
        break;
      case 4:
        game.Up(Eject);
        game.Wait(1);
        break;
      default:
        game.Click("name:Text");
        game.Wait(0.7);
    }
  }
}

TEST(WholeRun, RestartAndAbortAtAnyStageLeaveNothingBehind) {
  constexpr int Stages = 12;
  GameFixture game;
  game.Show("ChapterSelect");
  const menu::Context& context = game.Context();
  const platform::Services& host = game.Services();
  const auto& input = dynamic_cast<const host::InputService&>(host.Input);
  // The baseline is taken in the menus before a level has loaded, and both exits must come back to
  // it.
  const std::size_t listenersInMenus = input.ListenerCount();
  // Stages 0 to 12 with two exits make 26 runs in one game, so anything left behind would carry
  // over into the next run.
  for (int stage = 0; stage <= Stages; ++stage) {
    for (const bool restart : {true, false}) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << (restart ? ", restart" : ", abort"));
      game.LoadStunt("StuntTutorial");
      context.Shared.TutorialMode = true;
      game.Wait(2);
      const std::size_t soundsAtOverlay = game.Host().Sounds().Alive().size();
      PlayTutorial(game, stage);
      game.Press("RVK_ESCAPE");
      // Releases the key that a stop after four steps leaves held, while the menu is open.
      game.Up(Eject);
      game.Click(restart ? "id:restart" : "id:abort");
      game.Until(restart ? "HUD_CutsceneBars" : "ChapterSelect");

      game.Wait(3);
      EXPECT_EQ(host.Variables.GetNumber("IntPause"), 0);
      EXPECT_EQ(host.Physics.TimeScale(), 1);
      EXPECT_EQ(host.Sounds.GroupVolume(platform::SoundGroup::Music),
                host.Variables.GetNumber("MusicVolume"));
      EXPECT_EQ(context.PhysicsThread.WaitingCount(), 0);
      EXPECT_EQ(input.ListenerCount(), listenersInMenus);
      // An upper bound only, since a sound that was alive at the overlay may have ended by now.
      EXPECT_LE(game.Host().Sounds().Alive().size(), soundsAtOverlay);
    }
  }
}

}  // namespace
}  // namespace run
