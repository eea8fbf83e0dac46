#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shop/SideScreen.h"

namespace platform {
class System;
}

namespace shop {

/// What the player can choose for "VideoMode"; see `SharedState::VideoModes`.
std::vector<std::string> ListVideoModes(const platform::System& system);

/// The video mode, the graphics preset and the quality settings.
class VideoOptions : public SideScreen {
 public:
  explicit VideoOptions(menu::Context& game);

  /// Applies the chosen video mode once the player has stayed on it for a while.
  void Update(double elapsedTime) override;
  void Up() override;
  void Down() override;
  void Left() override { Change(&menu::ListItem::Left); }
  void Right() override { Change(&menu::ListItem::Right); }
  void Proceed() override;
  void Back() override;

 private:
  void Change(void (menu::ListItem::*step)());
  /// Shows every variable anew and places the rows.
  void RefreshPanel();
  /// Tells whether the notice was showing.
  bool DismissNotice();
  void ApplyVideoMode();

  const platform::Item Notice = Menu->Child("NoPerformanceIndex");
  bool NoPerformanceIndex = false;
  /// The seconds until `CachedVideoMode` is applied.
  std::optional<double> VideoModeTimer;
  std::string CachedVideoMode;
};

}  // namespace shop
