/*
 * Explains the on-screen button whose label is selected. Up, Down and the mouse first move the
 * selection and then call SetInfoText, which stores the row in the shared state, so that the
 * constructor can restore it, and shows the matching text. Switch goes back into the run, while
 * Proceed makes for the main menu.
 */
#include "game/shop/extras/HelpMenu.h"

#include "game/menu/Dispatch.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/widgets/MenuLabelID.h"

namespace shop {
namespace {

struct HelpButton {
  std::string_view Panel;
  std::string_view Key;
  std::string_view Id;
};

constexpr HelpButton Buttons[] = {
    {"GasButton", "button_GAS", "gasbutton"},       {"BoostButton", "button_BOOST", "boostbutton"},
    {"BrakeButton", "button_BRAKE", "brakebutton"}, {"EjectButton", "button_EJECT", "ejectbutton"},
    {"MenuButton", "button_MENU", "menubutton"},    {"HelpButton", "button_HELP", "helpbutton"},
};

}  // namespace

HelpMenu::HelpMenu(menu::Context& game) : SideScreen(game, menu::ScreenId::HelpMenu, "MainHelpMenu") {
  for (const HelpButton& button : Buttons) {
    Items.Add<menu::MenuLabelID_Helpmenu>(button.Id, Main->Child(button.Panel),
                                          "Elements/Panel_Helpmenu_Template.rvMenu", button.Key);
  }
  Items.Active = Game.Shared.Extras.HelpMenuSelection;
  // No step between the labels, since each hangs in a panel of its own.
  Items.Format(0, 0, 0, 0);
}

void HelpMenu::SetInfoText() {
  Game.Shared.Extras.HelpMenuSelection = Items.Active;
  // The id leads to the key of the text: "gasbutton" gives "gasbutton_info".
  const std::string text = Game.Translate(Items.GetSelectedID() + "_info");
  Menu->Child("InfoItemsText")->SetText(text);
  const platform::Item flash = Menu->Child("InfoItemsText_Flash");
  flash->SetText(text);
  menu::Flash(flash, core::Invisible, core::White10);
}

void HelpMenu::Up() {
  SideScreen::Up();
  SetInfoText();
}

void HelpMenu::Down() {
  SideScreen::Down();
  SetInfoText();
}

void HelpMenu::MouseActivate(const platform::Item& item) {
  // The text stays, and does not flash, when SetSelection returns false.
  if (Items.SetSelection(item)) {
    SetInfoText();
  }
}

void HelpMenu::Switch() {
  Main->FadeTo(core::Invisible);
  Dirt->FadeTo(core::Invisible);
  Game.Menus.ResumeRun();
}

void HelpMenu::Proceed() {
  // Without a run there is nothing to end, so Leave is enough.
  if (!Game.Menus.InRun()) {
    Leave(menu::ScreenId::MainMenu);
    return;
  }
  // The main menu needs its own scene, and must not leave a run going on behind it.
  Game.Menus.ScrapClose();
  Game.Navigator.LeaveRun(menu::ScreenId::MainMenu);
}

}  // namespace shop
