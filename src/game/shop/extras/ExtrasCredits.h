#pragma once

#include "game/menu/ListScreen.h"

namespace shop {

/// The credits, which scroll until the player leaves: for the pause menu during a run, else for the main
/// menu.
class ExtrasCredits : public menu::ListScreen {
 public:
  explicit ExtrasCredits(menu::Context& game);

  void Proceed() override { Back(); }
  void Back() override;

 private:
  void Goto(std::string_view id) override;

  const platform::Item CreditsTextPanel = Menu->Child("CreditsTextPanel");
  const platform::Item BackButton = Menu->Child("BackButton");
};

}  // namespace shop
