#pragma once

#include "game/menu/ListScreen.h"

namespace online {

/// Shows from the joining of a lobby until its game starts, with a way back to the main menu.
class Lobby_Connecting : public menu::ListScreen {
 public:
  explicit Lobby_Connecting(menu::Context& game);

  void Back() override;

 private:
  void Goto(std::string_view id) override;
};

}  // namespace online
