#pragma once

#include <string_view>

#include "game/online/facebook/FacebookUser.h"
#include "game/online/widgets/SessionElement.h"

namespace online {

/// A row with a Facebook user's name and picture. It registers itself with the manager.
class FacebookFriend : public SessionElement {
 public:
  FacebookFriend(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                 FacebookManager& manager, FacebookUser user);

  void UpdateStatus(const FacebookManager& manager) override;

  const FacebookUser FriendTable;

 private:
  const platform::Item PictureItem = Item->Child("Picture");
};

/// A friend's row with a tick box that marks one of the best friends.
class FacebookFriendCheckbox : public FacebookFriend {
 public:
  FacebookFriendCheckbox(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                         FacebookManager& manager, FacebookUser user, bool checked = false);

  /// Refuses a tick when the list of best friends is full.
  void Toggle();

  bool Checked;

 private:
  void UpdateCheckbox();

  FacebookManager& FBManager;
};

}  // namespace online
