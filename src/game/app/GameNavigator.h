#pragma once

#include <functional>
#include <string_view>

#include "game/menu/Navigator.h"

namespace app {

struct Logic;

/// Knows every screen, and what is to happen once a scene or level has loaded.
class GameNavigator : public menu::Navigator {
 public:
  explicit GameNavigator(Logic& logic) : Parts(logic) {}

  void Open(menu::ScreenId screen, std::optional<menu::ScreenId> previousMenu = {}) override;
  void OpenCarSelect() override;
  void OpenShop(menu::ScreenId previousMenu, bool showDetails) override;

  void LoadGame() override;
  void StartRun(const platform::GameData& setup) override;
  void LeaveRun(menu::ScreenId screen) override;
  void RestartRun() override;

  /// The console's quick start. An unknown name is logged and changes nothing.
  void StartStunt(std::string_view name);
  /// Opens any screen from anywhere, first loading the scene or the stunt that it belongs in. The pause
  /// menu and the help open over the run in progress, if there is one.
  void JumpTo(menu::ScreenId screen);

  /// The scene or level that was asked for is ready.
  void Prepare();
  /// The menu scene was loaded in place of a level.
  void RecoverFromFailedLoad();

 private:
  /// Leaves nothing that gets input or belongs to the scene, which is about to go.
  void ClearForLoad();
  /// Loads the fonts and pictures that the menus need, sets the virtual size and leaves the main layouts
  /// alone on the stack, so that the host has read them.
  void LoadMenuAssets();
  /// For a scene or level that may be the first to load, since a tool or the console can start one before
  /// the menu: the menus' assets, unless they were loaded already.
  void EnsureMenuAssets();
  void PrepareMenu(menu::ScreenId wantedMenu);
  void OpenAfresh(menu::ScreenId screen);
  /// Needs the overlay or the HUD, which it pauses for a screen that covers them.
  void OpenInRun(menu::ScreenId screen);

  Logic& Parts;
  std::function<void()> PrepareScript;
  bool MenuAssetsLoaded = false;
};

}  // namespace app
