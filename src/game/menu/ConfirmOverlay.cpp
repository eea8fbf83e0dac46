/*
 * Shows and hides the overlay and fills in its question and buttons. Both answers go into Items
 * through AddButton, and SetShown does the work for Show and Hide.
 */
#include "game/menu/ConfirmOverlay.h"

#include "game/menu/ButtonRow.h"

namespace menu {
namespace {

constexpr platform::Point OutOfReach{9999, 9999};

}  // namespace

ConfirmOverlay::ConfirmOverlay(Context& game, const platform::Item& root)
    : FadeScreen(root->OptionalChild("FadeScreen")), Items(game), Game(game) {
  Items.Active = ItemList::NoSelection;
}

MenuLabelID& ConfirmOverlay::AddNoButton(std::string_view key) {
  return AddButton(Items, FadeScreen, BackSlot, "no", key);
}

MenuLabelID& ConfirmOverlay::AddYesButton(std::string_view key) {
  return AddButton(Items, FadeScreen, ProceedSlot, "yes", key);
}

void ConfirmOverlay::SetQuestion(std::string_view key) {
  FadeScreen->Child("DialogText")->SetText(Game.Translate(key));
}

void ConfirmOverlay::Show() { SetShown(true); }

void ConfirmOverlay::Hide() { SetShown(false); }

void ConfirmOverlay::SetShown(bool shown) {
  // Without an overlay Shown stays false, so Visible never reports one.
  if (!FadeScreen) {
    Game.Log("^1No FadeScreen found");
    return;
  }
  FadeScreen->SetAlpha(shown ? 1 : 0);
  // Alpha alone would leave a hidden overlay lying over the screen, so it moves away as well.
  FadeScreen->SetPosition(shown ? platform::Point{} : OutOfReach);
  Shown = shown;
}

}  // namespace menu
