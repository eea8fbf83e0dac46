#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/NewItemList.h"

namespace online {
class FacebookManager;
}

namespace frontend {

/// The root of the menus. Its entries are built once, from the login and the rewards as they are then.
class MainMenu : public menu::MenuScreen {
 public:
  MainMenu(menu::Context& game, online::FacebookManager& facebook,
           std::optional<menu::ScreenId> previousMenu);

  /// Logs in when the session comes with a stored login.
  void OnUpdateSessionStatus(std::string_view status) override;

 private:
  void AddColumn();
  void AddReward(std::string_view panel, std::string_view templateFile, std::string_view key, int amount,
                 menu::ScreenId popup);
  void LeadTo(menu::MenuElements::Element& entry, menu::ScreenId target);

  online::FacebookManager& FBManager;
  menu::NewItemList Items{Game, *this};
};

}  // namespace frontend
