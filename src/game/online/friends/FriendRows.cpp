/*
 * Fills a panel with friends' rows from a task that sleeps between them, so a long list appears
 * gradually.
 */
#include "game/online/friends/FriendRows.h"

#include "game/online/widgets/FacebookFriend.h"

namespace online {
namespace {

constexpr double RowStep = 60;

}  // namespace

FriendRows::FriendRows(menu::Context& game, FacebookManager& facebook, const platform::Item& panel)
    : Game(game), FBManager(facebook) {
  Rows.UsePanel(panel);
}

void FriendRows::Clear() {
  // The filling stops first, or it would go on adding old users to the emptied list.
  Filling.Restart();
  Rows.Clear();
}

void FriendRows::Add(const FacebookUser& user) {
  Rows.Add<FacebookFriend>("Elements/MenuFacebookFriend.rvMenu", FBManager, user);
  Rows.Format(0, 0, 0, RowStep);
}

void FriendRows::Fill(std::vector<FacebookUser> users, double pause) {
  // The task owns the users, as it runs on after `Fill` has returned.
  Filling.Spawn(Game.GameThread, [this, users = std::move(users), pause]() -> core::Task {
    for (const FacebookUser& user : users) {
      Add(user);
      co_await Game.GameThread.Sleep(pause);
    }
  });
}

}  // namespace online
