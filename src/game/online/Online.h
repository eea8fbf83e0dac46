#pragma once

#include <memory>
#include <optional>

#include "game/menu/Context.h"
#include "game/menu/ScreenId.h"

namespace online {

class FacebookManager;
class Rewards;
class SteamHooks;
class UserLookup;

/// Opens the online screens, and owns the work that outlasts them.
class Online {
 public:
  /// Installs the Steam hooks in the host.
  Online(menu::Context& game, FacebookManager& facebook);
  ~Online();

  /// Does nothing for a screen of another folder.
  void Open(menu::ScreenId screen, std::optional<menu::ScreenId> previousMenu);
  /// Pays at once the rewards that are on their way.
  void Settle();

  const std::shared_ptr<SteamHooks> Steam;

 private:
  menu::Context& Game;
  FacebookManager& FBManager;
  const std::unique_ptr<UserLookup> Lookup;
  const std::unique_ptr<Rewards> CoinRewards;
};

}  // namespace online
