#pragma once

#include <string_view>

#include "platform/Layouts.h"
#include "platform/UserId.h"

namespace menu {
struct Context;
}

namespace run {

/// The messages that come and go on the HUD.
class Notices {
 public:
  Notices(const menu::Context& game, platform::Item hud) : Game(game), Menu(std::move(hud)) {}

  void Update(double elapsedTime);

  /// `step` 0 is GO.
  void ShowCountdown(int step);
  void ShowCrashed(bool crashed);
  void ShowWrongWay(bool wrongWay);
  void ShowKillMove(bool ready);
  /// Names the camera mode for a moment.
  void ShowCamera(int camIndex);
  /// The user's name, followed by the text of `key`.
  void ShowLobbyNews(platform::UserId user, std::string_view key);
  void ShowFinished(bool won);

 private:
  const menu::Context& Game;
  platform::Item Menu;
  /// The seconds that the camera mode has left on the screen.
  double CameraInfoTimer = -1;
};

}  // namespace run
