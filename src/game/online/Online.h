#pragma once

#include <memory>
#include <optional>

#include "game/menu/Context.h"
#include "game/menu/ScreenId.h"

namespace online {

class FacebookManager;
class UserLookup;

/// Opens the online screens, and owns the work that outlasts them.
class Online {
 public:
  Online(menu::Context& game, FacebookManager& facebook);
  ~Online();

  /// Does nothing for a screen of another folder.
  void Open(menu::ScreenId screen, std::optional<menu::ScreenId> previousMenu);

 private:
  menu::Context& Game;
  FacebookManager& FBManager;
  const std::unique_ptr<UserLookup> Lookup;
};

}  // namespace online
