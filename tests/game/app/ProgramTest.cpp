/*
 * Runs the whole game through GameFixture and checks how the program behaves as a whole: what
 * outlives a restart, how it answers to focus, window size and changed files, and what its console
 * commands do. A test brings the game to a screen or into a run, acts on it by console lines, keys
 * or direct calls, and lets frames pass. It then reads the outcome from variables, the current
 * screen, the log or the game's content. Restart is the usual way to tell what was saved from what
 * was merely held in memory.
 */
#include <gmock/gmock.h>

#include "game/app/Game.h"
#include "game/app/Logic.h"
#include "game/core/VirtualSize.h"
#include "game/menu/Dispatch.h"
#include "game/online/facebook/FacebookManager.h"
#include "host/system/NativeFile.h"
#include "platform/EntryPoints.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"
#include "support/GameFixture.h"

namespace app {
namespace {

using platform::Device;
using support::GameFixture;
using testing::ElementsAre;

class OnEveryPlatform : public testing::TestWithParam<Device> {};

// Wins two stunts, then changes a purchase, the friends and the coins, and restarts. The checks
// cover both kinds of progress, on each of the platforms listed below.
TEST_P(OnEveryPlatform, ProgressIsAsItWasAfterARestart) {
  GameFixture game({.Platform = GetParam()});
  for (const char* stunt : {"Stunt11", "Stunt14"}) {
    game.Console(std::string("StartStunt('") + stunt + "')");
    game.Until("HUD_CutsceneBars");
    game.Context().Menus.CutsceneBars()->Proceed();
    game.Wait(4);
    game.Score(6, 3500);
    game.Finish();
    game.Until("RaceResultsHurlbolt");
  }
  // None of these saves by itself: the end of the program has to.
  game.Content().FindPackage("STUNT_Package_FarmTheme")->Buy();
  game.Game().Logic().FBManager->BestFriends = {"17", "4"};
  game.SetCoins(321);

  game.Restart();
  content::Content& content = game.Content();
  EXPECT_EQ(game.Coins(), 321);
  EXPECT_EQ(content.FindStunt("Stunt11")->Stunt->WinCount, 1);
  EXPECT_EQ(content.FindStunt("Stunt14")->Stunt->HighestScore, 3500);
  // Stunt13 was not played here. It is open because of the win in Stunt11, so unlocks have to last
  // as well as results.
  EXPECT_TRUE(content.FindStunt("Stunt13")->Stunt->Available);
  EXPECT_TRUE(content.FindStunt("Stunt51")->Chapter->Bought);
  // The counterpart to the line above: one bought package must not come back as every chapter
  // bought.
  EXPECT_FALSE(content.FindStunt("Stunt61")->Chapter->Bought);
  EXPECT_THAT(game.Game().Logic().FBManager->BestFriends, ElementsAre("17", "4"));
  // Loading progress must not announce old unlocks as if they were new.
  EXPECT_TRUE(content.UnlockPopups.empty());
  EXPECT_EQ(game.Game().Logic().ActiveConsole != nullptr, GetParam() == Device::Win32);
}

INSTANTIATE_TEST_SUITE_P(Boot, OnEveryPlatform,
                         testing::Values(Device::Win32, Device::Android, Device::IOS, Device::N3DS),
                         [](const auto& test) { return "On" + std::string(DeviceName(test.param)); });

// All five variables are set to 1 and saved, but only ShadowSize comes back as 1. The other four
// return to the values that the start gives them, whatever the saved settings say.
TEST(Boot, SavedSettingsStandExceptTheFixedAndTheLateOnes) {
  GameFixture game;
  EXPECT_EQ(game.Variable("ShadowSize"), "2048");
  for (const char* name : {"ShadowSize", "WorldGravity", "IntPause", "physicsstep", "VirtualRTy"}) {
    game.Services().Variables.SetNumber(name, 1);
  }
  game.Services().Variables.Save();

  game.Restart();
  EXPECT_EQ(game.Variable("ShadowSize"), "1");
  EXPECT_EQ(game.Variable("WorldGravity"), "-500");
  EXPECT_EQ(game.Variable("IntPause"), "0");
  EXPECT_EQ(game.Variable("physicsstep"), "0.7");
  EXPECT_EQ(game.Variable("VirtualRTy"), "640");
}

// Both games live in one process, so state shared between them would show up as the wrong coins or
// the wrong input device. Both restart, so what each has saved is compared too.
TEST(Boot, TwoGamesKeepApart) {
  GameFixture first;
  GameFixture second({.Platform = Device::Android});
  first.SetCoins(7);
  first.ToTitle();
  first.Restart();
  second.Restart();
  EXPECT_EQ(first.Coins(), 7);
  EXPECT_EQ(second.Coins(), 0);
  EXPECT_EQ(second.Variable("inputdevice0"), "Android");
}

TEST(Focus, TheMuteIsNeitherKeptNorSaved) {
  GameFixture game;
  const auto program = game.Services().EntryPoints.Program;
  program->LostFocus();
  // The second loss of focus finds the volume already at 0. It must not take that as the volume to
  // return to, or the music would stay silent after GainedFocus.
  program->LostFocus();
  EXPECT_EQ(game.Variable("MusicVolume"), "0");
  // Saved on purpose while the sound is muted.
  game.Services().Variables.Save();
  program->GainedFocus();
  EXPECT_EQ(game.Variable("MusicVolume"), "0.5");

  game.Restart();
  EXPECT_EQ(game.Variable("MusicVolume"), "0.5");
  EXPECT_EQ(game.Variable("FXVolume"), "1");
}

TEST(Resize, TheVirtualSizeFollowsTheWindowButNotDuringARun) {
  GameFixture game({.Size = {1920, 1080}});
  // Sets the virtual size that belongs to a 1024 by 576 window, which is 640 high, and then
  // reports a resize. The real window is 1920 by 1080, for which the height is 768, so the
  // variable tells whether the resize was acted on.
  const auto growFromSmallWindow = [&game] {
    core::SetVirtualRT(game.Services().Variables, {1024, 576});
    game.Services().EntryPoints.Program->WindowResized();
    game.Frames();
  };
  growFromSmallWindow();
  EXPECT_EQ(game.Variable("VirtualRTy"), "768");

  game.StartStunt("Stunt11");
  growFromSmallWindow();
  EXPECT_EQ(game.Variable("VirtualRTy"), "640");
  // The size held back during the run is taken up when the next stunt loads.
  game.LoadStunt("Stunt11");
  EXPECT_EQ(game.Variable("VirtualRTy"), "768");
}

TEST(OpenScreen, ThePauseMenuCoversTheRunInProgress) {
  GameFixture game;
  game.StartStunt("Stunt11");
  game.Score(6, 700);
  game.Open("InGameMenu");
  EXPECT_EQ(game.Variable("IntPause"), "1");
  game.Press("RVK_ESCAPE");
  EXPECT_EQ(game.Screen(), "HUD_Hurlbolt");
  // The score from before the pause is still shown, so the same run goes on and was not started
  // afresh.
  EXPECT_EQ(game.Text("name:StuntScore"), "700");
}

// Left alone, the splash gives way to the title between 13.1 and 13.6 seconds. With Escape pressed
// over and over it still lasts 3.5 to 4.1 seconds, so a key shortens it but does not skip it.
TEST(Splash, TakesThirteenSecondsUnlessItIsHurried) {
  GameFixture patient;
  patient.Wait(13.1);
  EXPECT_EQ(patient.Screen(), "IntroCompanies");
  patient.Until("IntroMenu", 0.5);
  EXPECT_EQ(patient.TimesPlayed("IntroQuadrix"), 2);

  GameFixture hurried;
  int frames = 0;
  // Each press is counted as two frames, so 3.8 seconds are 228 frames or 114 presses.
  for (; hurried.Screen() == "IntroCompanies"; frames += 2) {
    hurried.Press("RVK_ESCAPE");
  }
  EXPECT_NEAR(frames / 60.0, 3.8, 0.3);
}

// The lines try a name that is no stunt, a name without quotes, a missing argument, and commands
// given at the title, where no game mode is active.
TEST(ConsoleCommands, BadArgumentsAreLoggedAndChangeNothing) {
  GameFixture game;
  game.ToTitle();
  for (const char* line :
       {"StartStunt('../Menu')", "StartStunt(Stunt11)", "StartStunt", "Win", "UnlockAll()"}) {
    game.Console(line);
  }
  EXPECT_EQ(game.Screen(), "IntroMenu");
  EXPECT_TRUE(game.Logged("There is no stunt named ../Menu"));
  EXPECT_TRUE(game.Logged("The arguments of StartStunt cannot be read"));
  EXPECT_EQ(game.Content().ActiveGameMode, nullptr);
}

TEST(ConsoleCommands, TheDevelopersAidsAnswerInTheLog) {
  const std::pair<const char*, const char*> cases[] = {
      {"gb", " KB in use"},
      {"GetCamPlane()", "Plane Data: Normal = ("},
      {"ListFunctions()", "function: StartStunt"},
      {"ListMembers({speed = 3})", "number: speed"},
      {"PrintCars()", "WreckonCarTank"},
  };
  GameFixture game;
  game.StartStunt("Stunt11");
  for (const auto& [line, answer] : cases) {
    game.Console(line);
    EXPECT_TRUE(game.Logged(answer)) << line;
  }

  // Read before the command, so that the car is compared with the place where the camera stood
  // when BindCar was called.
  const platform::Vector camera = game.Services().Camera.GetMatrix()[3];
  game.Console("BindCar()");
  EXPECT_NEAR(game.Services().Session.GetCar(0)->GetMatrix()[3].z, camera.z, 5);
}

TEST(ConsoleCommands, ScriptRefreshSavesAndReturnsToTheTitleFromARun) {
  GameFixture game;
  game.StartStunt("Stunt11");
  game.SetCoins(55);
  game.Press("RVK_ESCAPE");
  game.Press("RVK_GRAVE");
  game.Type("ScriptRefresh()\r");
  game.Until("IntroMenu", 1);
  EXPECT_EQ(game.Coins(), 55);
  EXPECT_EQ(game.Variable("IntPause"), "0");

  // The console is a new one, with new commands.
  game.Press("RVK_GRAVE");
  game.Type("FXVolume 0.25\r");
  EXPECT_EQ(game.Variable("FXVolume"), "0.25");
}

TEST(ConsoleCommands, ALayoutReloadMakesTheScreenAnewAndDropsThreads) {
  GameFixture game;
  game.ToTitle();
  core::Scope scope;
  // A trap: if the reload left this thread waiting, it would run after 0.1 seconds and fail the
  // test. The wait of 0.5 seconds below gives it ample time.
  scope.After(game.Context().GameThread, 0.1, [] { FAIL(); });
  game.Context().Shared.Shop.ActiveCategory = menu::ShopCategory::Cars;
  const platform::Item before = game.Context().Menus.ActiveMenu()->Menu;

  game.Console("refreshactivemenu");
  game.Wait(0.5);
  EXPECT_EQ(game.Screen(), "IntroMenu");
  EXPECT_FALSE(game.Context().Menus.ActiveMenu()->Menu == before);
  EXPECT_EQ(game.Context().Shared.Shop.ActiveCategory, menu::ShopCategory::Packages);
}

TEST(FileWatches, ASavedModuleRunsAndASavedLayoutRedrawsTheScreen) {
  const host::TempFolder data;
  GameFixture game({.ExtraData = data.Path(), .WatchFiles = true});
  game.ToTitle();
  ASSERT_TRUE(host::WriteNativeFile(data.Path() + "/Scripts/devkeys.cfg", "FXVolume = 0.25"));
  // This layout is not the title's own, yet saving it must make the title anew, as the last check
  // shows.
  ASSERT_TRUE(host::WriteNativeFile(data.Path() + "/Menu/Console_LineTemplate.rvMenu",
                                    R"(<group><text name="Name"/><text name="Name2"/></group>)"));
  const platform::Item before = game.Context().Menus.ActiveMenu()->Menu;

  game.Wait(1);
  EXPECT_TRUE(game.Logged("Reloading Scripts\\devkeys.cfg"));
  EXPECT_EQ(game.Variable("FXVolume"), "0.25");
  EXPECT_TRUE(game.Logged("Reloading Console_LineTemplate.rvMenu"));
  EXPECT_EQ(game.Screen(), "IntroMenu");
  EXPECT_FALSE(game.Context().Menus.ActiveMenu()->Menu == before);
}

// The test presses no key after the stunt loads, so the automation itself has to get to the
// running HUD within a second.
TEST(SoakTest, FindsNoCareerRaceButGetsPastAnOverlay) {
  GameFixture game;
  game.LoadStunt("Stunt11");
  game.Console("Automation 1");
  EXPECT_TRUE(game.Logged("Automated career start race 0"));
  game.Until("HUD_Hurlbolt", 1);
}

}  // namespace
}  // namespace app
