#pragma once

#include <vector>

#include "game/menu/lists/NewItemList.h"
#include "game/online/facebook/FacebookUser.h"

namespace online {

class FacebookManager;

/// A column of friends' rows in a panel, which fills one row at a time.
class FriendRows {
 public:
  FriendRows(menu::Context& game, FacebookManager& facebook, const platform::Item& panel);

  /// Takes out every row, and stops the filling.
  void Clear();
  void Add(const FacebookUser& user);
  /// Adds the users after the rows that are there, with that many seconds after each.
  void Fill(std::vector<FacebookUser> users, double pause);

 private:
  menu::Context& Game;
  FacebookManager& FBManager;
  menu::NewItemList Rows{Game};
  core::Scope Filling;
};

}  // namespace online
