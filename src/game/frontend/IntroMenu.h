#pragma once

#include "game/menu/MenuScreen.h"

namespace frontend {

/// The title screen: the logo and a blinking prompt.
class IntroMenu : public menu::MenuScreen {
 public:
  IntroMenu(menu::Context& game, std::optional<menu::ScreenId> previousMenu);

 private:
  void Goto(menu::ScreenId target);
};

}  // namespace frontend
