/*
 * Asks for a yes or no and quits the program on "yes". Keys and clicks both end in Proceed, which
 * acts on the selected row.
 */
#include "game/frontend/side/ExitMenu.h"

#include "game/menu/Dispatch.h"
#include "game/menu/Templates.h"
#include "game/menu/widgets/MenuLabel.h"
#include "platform/System.h"

namespace frontend {
namespace {

constexpr double RowStep = 50;

}  // namespace

ExitMenu::ExitMenu(menu::Context& game) : MenuScreen(game, menu::ScreenId::ExitMenu, "ExitMenu") {
  FadeIn();
  const platform::Item panel = Main->Child("Items");
  Items.Add<menu::MenuLabel>("no", panel, menu::templates::Row, "button_No");
  Items.Add<menu::MenuLabel>("yes", panel, menu::templates::Row, "button_Yes");
  Items.Format(0, 0, 0, RowStep);
}

void ExitMenu::Proceed() {
  // Anything but "yes", including no selection at all, counts as a no.
  if (Items.GetSelectedID() != "yes") {
    Back();
    return;
  }
  FadeOut();
  Game.Menus.ScrapClose();
  Game.Host.System.Quit();
}

void ExitMenu::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  // The row under the pointer is selected first, since Proceed answers with the selection. An item
  // that is no row leaves the selection as it was.
  MouseActivate(item);
  Proceed();
}

void ExitMenu::MouseActivate(const platform::Item& item) {
  if (Items.GetClickedMenuItem(item)) {
    Items.SetSelection(item);
  }
}

}  // namespace frontend
