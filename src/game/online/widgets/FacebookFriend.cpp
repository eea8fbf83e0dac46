/*
 * Shows a Facebook user as a list row and, in the checkbox variant, lets the player mark best
 * friends. The picture is taken from the manager if it has one, else requested and set by a later
 * UpdateStatus. Toggle changes the row's own Checked together with the manager's BestFriends list,
 * which all such rows share, and then redraws the marks.
 */
#include "game/online/widgets/FacebookFriend.h"

#include <algorithm>

#include "game/menu/Looks.h"
#include "game/online/facebook/FacebookManager.h"

namespace online {
namespace {

constexpr std::size_t MaxBestFriends = 4;

}  // namespace

FacebookFriend::FacebookFriend(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                               FacebookManager& manager, FacebookUser user)
    : SessionElement(game, list, templateFile, menu::MenuElements::Pointer::CallsHooks),
      FriendTable(std::move(user)) {
  Item->Child("Name")->SetText(FriendTable.name);
  if (const platform::Texture picture = manager.PictureOf(FriendTable.id); !picture) {
    manager.RequestPicture(FriendTable);
  } else if (!FriendTable.picture.empty()) {
    PictureItem->SetImage(picture);
  }
  manager.AddButton(Lifetime, *this);
}

void FacebookFriend::UpdateStatus(const FacebookManager& manager) {
  // Without a picture or a valid login the row keeps the image it has.
  if (const platform::Texture picture = manager.PictureOf(FriendTable.id);
      picture && manager.IsLoginValid()) {
    PictureItem->SetImage(picture);
  }
}

FacebookFriendCheckbox::FacebookFriendCheckbox(menu::Context& game, menu::NewItemList& list,
                                               std::string_view templateFile, FacebookManager& manager,
                                               FacebookUser user, bool checked)
    : FacebookFriend(game, list, templateFile, manager, std::move(user)),
      Checked(checked),
      FBManager(manager) {
  // The constructor draws the given state but leaves BestFriends alone, so the caller must pass a
  // value that agrees with that list.
  UpdateCheckbox();
  Item->Child("CheckBox")->SetCallback(platform::ItemEvent::Clicked, Lifetime.Guard([this](double) {
    Toggle();
    for (const std::string& id : FBManager.BestFriends) {
      Game.Log(id);
    }
  }));
}

void FacebookFriendCheckbox::Toggle() {
  std::vector<std::string>& bestFriends = FBManager.BestFriends;
  // Unticking is tried first and has no limit, so a full list can still be reduced.
  if (Checked) {
    Checked = false;
    std::erase(bestFriends, FriendTable.id);
    // With four ids in the list a further tick is refused: Checked and the list stay as they are,
    // and only the sound and the log tell of it.
    Game.PlaySound("GearClick.wav");
  } else if (bestFriends.size() < MaxBestFriends) {
    Checked = true;
    // The id may be in the list although this row was unticked; the search keeps it from being
    // entered twice.
    if (std::find(bestFriends.begin(), bestFriends.end(), FriendTable.id) == bestFriends.end()) {
      bestFriends.push_back(FriendTable.id);
    }
    Game.PlaySound("Click.wav");
  } else {
    Game.Log("too many best friends");
    Game.PlaySound("false.wav");
  }
  UpdateCheckbox();
}

void FacebookFriendCheckbox::UpdateCheckbox() {
  Item->Child("Check")->FadeTo(menu::ShownIf(Checked));
  Item->Child("UnCheck")->FadeTo(menu::ShownIf(!Checked));
}

}  // namespace online
