/*
 * Builds the game's parts, ties them to each other and takes them down in a fixed order. The parts
 * share one Context, and the content reaches the run and the navigator through callbacks set here.
 * Settle, which pays the coins still being counted, comes before each step that drops threads or
 * rebuilds screens, and before saving.
 */
#include "game/app/Logic.h"

#include "game/app/Runtime.h"
#include "game/menu/Console.h"
#include "game/menu/Dispatch.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/run/Run.h"
#include "game/shop/options/VideoOptions.h"
#include "platform/Console.h"
#include "platform/EntryPoints.h"

namespace app {

// Members are made in the order of their declaration, whatever the order of this list. Menus
// receives the Context before it is built, so the Dispatch may only store the reference while it
// is constructed.
Logic::Logic(Runtime& runtime)
    : Menus(std::make_shared<menu::Dispatch>(Context)),
      Context{.Host = runtime.Host,
              .GameThread = runtime.GameThread,
              .PhysicsThread = runtime.PhysicsThread,
              .PostPhysicsThread = runtime.PostPhysicsThread,
              .Keys = runtime.Keys,
              .Audio = runtime.Audio,
              .Random = runtime.Random,
              .Content = Content,
              .Menus = *Menus,
              .Navigator = Navigator,
              .Shared = Shared},
      FBManager(std::make_shared<online::FacebookManager>(Context)),
      Content(runtime.Host, runtime.Random, *FBManager),
      Online(Context, *FBManager),
      Run(std::make_shared<run::Run>(Context, *FBManager)),
      Navigator(*this),
      Automation(Context, *Run) {
  Shared.VideoModes = shop::ListVideoModes(runtime.Host.System);
  // These callbacks capture this, so they are good only while this object exists.
  Content.Hurlbolt.CreateHUD = [this] { Run->CreateHUD(); };
  Content.StartRun = [this](const platform::GameData& setup) { Navigator.StartRun(setup); };
  Content.LocalDriver = [this] { return Run->LocalDriver(); };

  platform::EntryPoints& entries = runtime.Host.EntryPoints;
  entries.Menu = Menus;
  entries.Run = Run;
  entries.Lobby = Run;
  entries.Facebook = FBManager;
}

Logic::~Logic() {
  // The screens and the console go first, since they point into everything else.
  Context.Host.Console.ClearCommands();
  ActiveConsole.reset();
  Menus->Clear();
  // Program does this at the end of each frame; here the retired screens must go while the members
  // they point into still exist.
  Menus->DestroyRetired();
}

void Logic::Settle() {
  Run->SettleCoins();
  Online.Settle();
}

void Logic::SettleAndSave() {
  Settle();
  Content.WriteGameSettings();
}

void Logic::Reset() {
  Settle();
  Menus->Reset();
  if (ActiveConsole) {
    ActiveConsole->KeepCaretBlinking();
  }
}

void Logic::RefreshActiveMenu() {
  Settle();
  Menus->ActiveMenu_Refresh();
  if (ActiveConsole) {
    ActiveConsole->KeepCaretBlinking();
  }
}

}  // namespace app
