/*
 * Opens the screen that belongs to the selected row. The constructor reads the row from the shared
 * state, Proceed and the mouse store it there, and Back sets it to 0, so a return from one of the
 * screens finds the old row while a fresh visit starts at the top.
 */
#include "game/shop/extras/ExtrasMenu.h"

#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"
#include "game/menu/widgets/MenuLabel.h"

namespace shop {
namespace {

using menu::ScreenId;

struct Entry {
  std::string_view Id;
  std::string_view Key;
  ScreenId Screen;
};

// Items.Active is an index into this table, so the rows must stand in the list in this order: 2
// leads to the credits.
constexpr Entry Entries[] = {
    {"stats", "menu_extras_stats", ScreenId::ExtrasStats},
    {"art", "menu_extras_art", ScreenId::ExtrasArtGallery},
    {"credits", "menu_extras_credits", ScreenId::ExtrasCredits},
};

constexpr double EntryStep = 50;

}  // namespace

ExtrasMenu::ExtrasMenu(menu::Context& game) : SideScreen(game, ScreenId::ExtrasMenu, "ExtrasMenu") {
  for (const Entry& entry : Entries) {
    Items.Add<menu::MenuLabel>(entry.Id, Main->Child("Items"), menu::templates::Row, entry.Key);
  }
  Items.Active = Game.Shared.Extras.ExtrasMenuSelection;
  Items.Format(0, 0, 0, EntryStep);
}

void ExtrasMenu::Proceed() {
  Game.Shared.Extras.ExtrasMenuSelection = Items.Active;
  const ScreenId target = Entries[Items.Active].Screen;
  if (target == ScreenId::ExtrasCredits) {
    Leave(target);
  } else {
    TurnTo(target);
  }
  Click();
}

void ExtrasMenu::Back() {
  Game.Shared.Extras.ExtrasMenuSelection = 0;
  Leave(ScreenId::MainMenu);
}

void ExtrasMenu::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  // Proceed acts on the selection, so it has to move to the clicked item first.
  Items.SetSelection(item);
  Proceed();
}

void ExtrasMenu::MouseActivate(const platform::Item& item) {
  Items.SetSelection(item);
  Game.Shared.Extras.ExtrasMenuSelection = Items.Active;
}

}  // namespace shop
