#pragma once

#include "game/menu/ListScreen.h"

namespace run {

/// The pause menu, over the overlay or the HUD: resume, restart, options and abort.
class InGameMenu : public menu::ListScreen {
 public:
  explicit InGameMenu(menu::Context& game);

  /// Closes the menu and resumes whatever it covered.
  void ToggleMenu() override;
  /// A multiplayer run goes on behind the menu.
  void Update(double elapsedTime) override;
  void UpdatePhysics(double elapsedTime) override;
  void KeyInput(platform::KeyCode key) override;
  void MouseClick(const platform::Item& item, platform::Point position) override;

 private:
  void Goto(std::string_view id) override;
  [[nodiscard]] menu::Handler* RunningHud() const;
};

}  // namespace run
