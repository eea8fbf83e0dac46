/*
 * Leads to the audio options or back to the main menu, and saves the variables on the way back.
 */
#include "game/shop/options/OptionsMenu.h"

#include "game/menu/ButtonRow.h"
#include "game/menu/widgets/MenuLabel.h"
#include "platform/Variables.h"

namespace shop {

using menu::ScreenId;

OptionsMenu::OptionsMenu(menu::Context& game) : SideScreen(game, ScreenId::OptionsMenu, "OptionsMenu") {
  Items.Add<menu::MenuLabel>("audio", Main->Child("Items"), menu::templates::Row, "button_options_audio");
  menu::AddBackButton(Items, Main);
  Items.Format(0, 0, 0, 0);
}

void OptionsMenu::Proceed() {
  if (Items.GetSelectedID() == "audio") {
    TurnTo(ScreenId::AudioOptions);
  } else {
    // The back button is the one other row, so its id need not be checked.
    Back();
  }
  Click();
}

void OptionsMenu::Back() {
  Leave(ScreenId::MainMenu);
  Game.Host.Variables.Save();
}

void OptionsMenu::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  // Proceed reads the selection, so this comes first.
  Items.SetSelection(item);
  Proceed();
}

}  // namespace shop
