#pragma once

#include <memory>
#include <string_view>

#include "game/app/GameNavigator.h"
#include "game/app/SoakTest.h"
#include "game/content/Content.h"
#include "game/core/Scope.h"
#include "game/menu/Context.h"
#include "game/menu/SharedState.h"
#include "game/online/Online.h"

namespace menu {
class Console;
}
namespace run {
class Run;
}

namespace app {

struct Runtime;

/// The name under which the module loader knows the main module.
constexpr std::string_view MainModule = "ScriptMain";

/// Everything that the main module makes: the menus, the content, the online side and the run. Making it
/// installs their entry points in the host.
struct Logic {
  explicit Logic(Runtime& runtime);
  ~Logic();

  /// Pays the coins that threads are still counting out, before the threads are dropped.
  void Settle();
  void SettleAndSave();
  /// Drops every waiting thread.
  void Reset();
  /// Makes the screen, the overlay and the HUD anew from their layouts.
  void RefreshActiveMenu();

  std::shared_ptr<menu::Dispatch> Menus;
  /// Refers to the members around it, so each may only use those above itself while it is being made.
  menu::Context Context;
  menu::SharedState Shared;
  std::shared_ptr<online::FacebookManager> FBManager;
  content::Content Content;
  online::Online Online;
  std::shared_ptr<run::Run> Run;
  GameNavigator Navigator;
  SoakTest Automation;
  /// Only on the desktop.
  std::shared_ptr<menu::Console> ActiveConsole;
  core::Scope Lifetime;
};

}  // namespace app
