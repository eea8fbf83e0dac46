/*
 * Gives the friends screens their common start and helpers. The constructor empties the manager's
 * button list before a derived screen adds its own, so the manager no longer reaches the buttons
 * of the screen before.
 */
#include "game/online/friends/FriendsScreen.h"

#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/Templates.h"
#include "game/menu/elements/Label.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/online/widgets/FacebookButton.h"

namespace online {
namespace {

constexpr double SessionDelay = 0.3;
constexpr bool Glowing = true;

}  // namespace

FriendsScreen::FriendsScreen(menu::Context& game, FacebookManager& facebook, menu::ScreenId id,
                             std::optional<menu::ScreenId> previousMenu)
    : MenuScreen(game, id, menu::ScreenName(id), previousMenu),
      FBManager(facebook),
      FriendsItems(game, facebook, Menu->Child("FriendsItems")) {
  FBManager.ClearButtons();
}

// Opens the same screen anew and keeps the way back.
void FriendsScreen::Refresh() { Game.Navigator.Open(Id, PreviousMenu); }

void FriendsScreen::AddBackButton(std::function<void()> action) {
  Items.UsePanel(Main->Child("BackButton"));
  Items.Add<menu::MenuElements::Label>(menu::templates::ButtonLeft, "button_back", Glowing).OnReleased =
      Lifetime.Guard(std::move(action));
}

FacebookButton& FriendsScreen::AddButton(std::string_view offlineName, std::string_view onlineName) {
  return Items.Add<FacebookButton>(FacebookButtonTemplate, FBManager, offlineName, onlineName);
}

void FriendsScreen::ShowWhileOnline(const platform::Item& panel, double fadeRate) const {
  // The rate is set first, so that it applies to the fade that follows.
  panel->SetFadeRate(fadeRate);
  panel->FadeTo(menu::ShownIf(FBManager.IsLoginValid()));
}

void FriendsScreen::CreateSessionSoon() {
  // Captures the manager and not the screen, which may be gone when the wait ends.
  FBManager.After(SessionDelay, [&facebook = FBManager] { facebook.CreateSession(); });
}

}  // namespace online
