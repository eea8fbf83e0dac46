#pragma once

#include <optional>
#include <string_view>

#include "game/menu/MenuScreen.h"
#include "game/online/friends/FriendRows.h"

namespace online {

class FacebookButton;

/// What the screens that list Facebook friends share: their buttons, and the rows in "FriendsItems".
class FriendsScreen : public menu::MenuScreen {
 public:
  /// Takes the manager's session buttons over from the screen before.
  FriendsScreen(menu::Context& game, FacebookManager& facebook, menu::ScreenId id,
                std::optional<menu::ScreenId> previousMenu);

  void Refresh() override;

 protected:
  /// The seconds between two rows of a list that fills.
  static constexpr double RowPause = 0.03;

  void AddBackButton(std::function<void()> action);
  /// Adds a button to the panel that `Items` is using.
  FacebookButton& AddButton(std::string_view offlineName, std::string_view onlineName);
  /// Fades a panel in while the player is logged in, and out otherwise.
  void ShowWhileOnline(const platform::Item& panel, double fadeRate = 8) const;
  void CreateSessionSoon();

  FacebookManager& FBManager;
  menu::NewItemList Items{Game};
  FriendRows FriendsItems;
};

}  // namespace online
