#pragma once

#include <vector>

#include "game/core/Scope.h"
#include "game/menu/Context.h"
#include "game/run/results/CoinAward.h"
#include "platform/UserId.h"
#include "platform/WorldObject.h"

namespace online {
class FacebookManager;
}

namespace run {

class HUD_CutsceneBars;
class HUD_Hurlbolt;

/// What the overlay, the HUD and the screens of a run share, and what lasts from one run to the next.
struct RunContext {
  RunContext(menu::Context& game, online::FacebookManager& facebook) : Game(game), FBManager(facebook) {}

  /// Each is null while there is none.
  [[nodiscard]] HUD_CutsceneBars* CutsceneBars() const;
  [[nodiscard]] HUD_Hurlbolt* HUD() const;

  /// Swaps the overlay for the HUD and lets the countdown begin. Without a stunt in play it does nothing.
  void StartRace();
  /// The win test of the run's configuration.
  bool Win(int place, double score, bool testOnly) const;
  /// Tells the HUD, if there is one, that a user has joined the lobby.
  void HUD_UserEnter(platform::UserId user) const;
  /// Tells the HUD that a user has left the lobby, or keeps the news until there is one.
  void HUD_UserLeave(platform::UserId user);

  menu::Context& Game;
  online::FacebookManager& FBManager;

  /// The level's moving pieces, until the HUD takes them over.
  std::vector<platform::WorldObject> GlobalWorldObjects;
  std::vector<platform::UserId> DisconnectedUsers;
  /// Whether the driver had extra jumps left at the last report.
  bool EjectButtonVisible = false;
  /// The last id given to a score popup.
  int UID = 0;
  CoinAward Coins{Game};
  /// For work that outlasts the screen that started it.
  core::Scope Lifetime;
};

}  // namespace run
