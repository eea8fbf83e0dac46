#include "game/online/steam/Lobby_Connecting.h"

#include "game/menu/ButtonRow.h"
#include "game/menu/Navigator.h"

namespace online {

Lobby_Connecting::Lobby_Connecting(menu::Context& game)
    : ListScreen(game, menu::ScreenId::Lobby_Connecting, "Lobby_Connecting") {
  ShowLogo = true;
  menu::AddBackButton(Items, Main);
  Items.Format(0, 0, 0, 0);
}

// The lobby may have been joined from anywhere, a run included, so the menu scene is loaded anew.
void Lobby_Connecting::Back() { Game.Navigator.LeaveRun(menu::ScreenId::MainMenu); }

void Lobby_Connecting::Goto(std::string_view id) {
  if (id == "back") {
    Back();
  }
}

}  // namespace online
