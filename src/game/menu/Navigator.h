#pragma once

#include <optional>

#include "game/menu/ScreenId.h"
#include "platform/GameData.h"

namespace menu {

class MenuScreen;

/// The way from one screen to a screen of another folder, and between the menus and a run.
class Navigator {
 public:
  virtual ~Navigator() = default;

  /// Makes a new screen of that class the active one.
  virtual void Open(ScreenId screen, std::optional<ScreenId> previousMenu = {}) = 0;
  /// Makes the car preview, opens car select and has it load the selected car.
  virtual void OpenCarSelect() = 0;
  /// Opens the shop on `SharedState::Shop`'s category and selection, with its way back to `previousMenu`.
  virtual void OpenShop(ScreenId previousMenu, bool showDetails) = 0;

  /// Loads the menu scene and then opens the title screen.
  virtual void LoadGame() = 0;
  /// Drops the layouts, the active screen and the garage previews, and loads a stunt for its overlay.
  virtual void StartRun(const platform::GameData& setup) = 0;
  /// Ends the run or its results, loads the menu scene and then opens `screen`.
  virtual void LeaveRun(ScreenId screen) = 0;
  /// Ends the run or its results and loads the same stunt again.
  virtual void RestartRun() = 0;
};

}  // namespace menu
