/*
 * Moves the game between the menu scene and the stunts, in two steps. A method such as StartRun or
 * LeaveRun clears what belongs to the old scene, stores the follow-up work in PrepareScript and
 * asks the host for the load; Prepare runs that script when the host reports the scene ready. The
 * script stays stored afterwards, so a reload of the same level is prepared in the same way.
 * JumpTo builds on these steps to reach a screen from whatever state the game is in.
 */
#include "game/app/GameNavigator.h"

#include <fmt/core.h>

#include "game/app/Logic.h"
#include "game/core/VirtualSize.h"
#include "game/menu/Dispatch.h"
#include "game/menu/MenuTextures.h"
#include "game/run/Run.h"
#include "platform/Files.h"
#include "platform/LevelSession.h"
#include "platform/System.h"

namespace app {
namespace {

using menu::ScreenId;

constexpr std::string_view MenuScene = "Menu";

constexpr std::string_view MainLayouts[] = {"IntroMenu",  "MainMenu",     "ChapterSelect",
                                            "RaceSelect", "CarSelect",    "CharacterSelect",
                                            "Shop",       "AudioOptions", "ExtrasCredits"};

/// Whether the screen is shown over a paused run.
bool CoversRun(ScreenId screen) { return screen == ScreenId::InGameMenu || screen == ScreenId::HelpMenu; }

// The screens for which JumpTo starts a stunt; for the others it loads the menu scene.
bool BelongsToRun(ScreenId screen) {
  using enum ScreenId;
  return CoversRun(screen) || screen == HUD_CutsceneBars || screen == HUD_Hurlbolt ||
         screen == RaceResultsHurlbolt || screen == HighscoreMenu;
}

}  // namespace

void GameNavigator::Prepare() {
  // A copy, because a preparation may install the next.
  if (const auto preparation = PrepareScript) {
    preparation();
  }
}

void GameNavigator::LoadGame() {
  const platform::Services& host = Parts.Context.Host;
  // Loaded ahead of the scene, since the full set of fonts comes only with LoadMenuAssets, once
  // the scene is ready.
  host.Textures.LoadFonts("Fonts\\LoadingFonts.xml");
  // In full every time that the menu scene is ready, a reload of it too.
  PrepareScript = [this] {
    LoadMenuAssets();
    Open(ScreenId::IntroMenu);
  };
  host.Session.LoadScene(MenuScene);
  host.System.LoadHudFunctions();
  host.System.LoadOptions();
}

void GameNavigator::LoadMenuAssets() {
  const platform::Services& host = Parts.Context.Host;
  MenuAssetsLoaded = true;
  if (host.System.Platform() == platform::Device::Android) {
    host.Files.CreateFileCache();
  }
  host.Textures.LoadFonts("Fonts\\Fonts.xml");
  Parts.Content.Hurlbolt.LoadTextures();
  menu::LoadTextures(Parts.Context);
  core::SetVirtualRT(host.Variables, host.System.Resolution());

  // Pushed so that the host has read them by the time they are wanted.
  host.Layouts.ClearStack();
  for (const std::string_view layout : MainLayouts) {
    host.Layouts.Push(layout);
  }
}

void GameNavigator::EnsureMenuAssets() {
  if (!MenuAssetsLoaded) {
    LoadMenuAssets();
  }
}

void GameNavigator::ClearForLoad() {
  Parts.Menus->Clear();
  Parts.Run->EndRun();
  // Nothing of the garage arrives in the next scene.
  Parts.Shared.CarLoad = {};
  Parts.Shared.CarRender.reset();
  Parts.Shared.CharacterRender.reset();
}

void GameNavigator::StartRun(const platform::GameData& setup) {
  // Empties the slot that Program::GeefMeHet fills, so that the picture is loaded again for this
  // run.
  Parts.Shared.LoadingScreen.reset();
  ClearForLoad();
  PrepareScript = [this] {
    EnsureMenuAssets();
    // A quick start may be the first load, which leaves the main layouts over the run.
    Parts.Context.Host.Layouts.ClearStack();
    Parts.Run->PrepareGame();
  };
  Parts.Context.Host.Session.StartSinglePlayer(setup);
}

// PrepareScript is left as it is, so the reloaded level gets the preparation that StartRun stored.
void GameNavigator::RestartRun() {
  ClearForLoad();
  Parts.Context.Host.Session.ReloadLevel();
}

void GameNavigator::LeaveRun(ScreenId screen) {
  ClearForLoad();
  PrepareScript = [this, screen] { PrepareMenu(screen); };
  Parts.Context.Host.Session.LoadScene(MenuScene);
}

void GameNavigator::RecoverFromFailedLoad() {
  ClearForLoad();
  const content::Chapter* chapter = Parts.Content.CurrentChapter();
  // Without a current chapter, or with one that is hidden or not bought, there is no stunt list to
  // go back to, and the main menu opens instead.
  const bool hasStuntList = chapter != nullptr && chapter->Bought && !chapter->Hidden;
  const ScreenId screen = hasStuntList ? ScreenId::RaceSelect : ScreenId::MainMenu;
  PrepareScript = [this, screen] { PrepareMenu(screen); };
  // The menu scene is already there, so the script is run directly instead of after another load.
  Prepare();
}

void GameNavigator::PrepareMenu(ScreenId wantedMenu) {
  Parts.Context.Log("Calling preparemenu");
  EnsureMenuAssets();
  // EnsureMenuAssets does nothing after the first time, so the mode's textures are asked for here
  // on each return to the menus.
  Parts.Content.Hurlbolt.LoadTextures();
  OpenAfresh(wantedMenu);
  Parts.Context.Log("Called preparemenu");
}

void GameNavigator::StartStunt(std::string_view name) {
  content::Content& content = Parts.Content;
  const auto place = content.FindStunt(name);
  if (!place) {
    Parts.Context.Log(fmt::format("^1There is no stunt named {}", name));
    return;
  }
  content.ActiveGameMode = &content.Hurlbolt;
  content.Hurlbolt.ActiveChapter = place->Chapter;
  place->Chapter->ActiveRace = place->Stunt;
  // Filled only when empty, so a win handler that was set before is kept.
  if (!content.RaceConfig.Win) {
    content.RaceConfig.Win = std::bind_front(&content::Content::ActiveGameMode_Win, &content);
  }
  StartRun({.ID = 0,
            .Name = "Kreel",
            .Track = place->Stunt->Name,
            .LapCount = "3",
            .PhysicsSpeed = "0.84",
            .Car = "WreckonCar03",
            .Tuning = "PC.xml",
            .Character = "Characters\\Player22"});
}

void GameNavigator::OpenInRun(ScreenId screen) {
  // With no active menu the run is not paused yet, so the receiver is toggled first. If that
  // already brings up the wanted screen, the check below keeps it from being opened a second time.
  if (CoversRun(screen) && Parts.Menus->ActiveMenu() == nullptr) {
    Parts.Menus->Receiver()->ToggleMenu();
  }
  if (Parts.Menus->Receiver()->Id != screen) {
    Open(screen);
  }
}

void GameNavigator::JumpTo(ScreenId screen) {
  if (CoversRun(screen) && Parts.Menus->InRun()) {
    OpenInRun(screen);
    return;
  }

  content::GameMode& mode = Parts.Content.Hurlbolt;
  Parts.Content.ActiveGameMode = &mode;
  if (mode.ActiveChapter->Hidden && !Parts.Shared.TutorialMode) {
    mode.ActiveChapter = mode.GetChapter(1);
  }
  // StartStunt below takes the current stunt's name, so a chapter without a chosen stunt gets its
  // first one here.
  if (mode.CurrentStunt() == nullptr) {
    mode.ActiveChapter->ActiveRace = mode.ActiveChapter->GetRace(0);
  }

  if (!BelongsToRun(screen)) {
    LeaveRun(screen);
    return;
  }
  StartStunt(mode.CurrentStunt()->Name);
  // Wraps the script that StartRun has just stored. It is installed after the load was asked for,
  // so it relies on the host calling Prepare later and not from within that request.
  PrepareScript = [this, screen, prepareGame = PrepareScript] {
    // A retry from that screen is to lead to the overlay as usual.
    PrepareScript = prepareGame;
    prepareGame();
    OpenInRun(screen);
  };
}

}  // namespace app
