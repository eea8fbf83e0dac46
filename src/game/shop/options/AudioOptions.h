#pragma once

#include "game/menu/ListScreen.h"

namespace menu {
class MenuSlider;
}

namespace shop {

/// The options screen of the main menu and of the pause menu: the two volumes, and the way to the credits.
class AudioOptions : public menu::ListScreen {
 public:
  AudioOptions(menu::Context& game, menu::ScreenId previousMenu);

  void Refresh() override;
  void Update(double elapsedTime) override;
  void Back() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;
  void MouseDeactivate(const platform::Item& item) override;

 private:
  void Goto(std::string_view id) override;
  void EndDrag();

  /// The slider that the pointer holds.
  menu::MenuSlider* MouseClickItem = nullptr;
  /// A release acts on the selection in the next update.
  bool Clicked = false;
};

}  // namespace shop
