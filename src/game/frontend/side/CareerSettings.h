#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"

namespace menu {
class MenuTextItem;
}

namespace frontend {

/// Lets the player pick the physics speed, where the mode has several, and starts the current career race.
/// Without such a race the screen stays.
class CareerSettings : public menu::MenuScreen {
 public:
  explicit CareerSettings(menu::Context& game);

  void Up() override { Items.Prev(); }
  void Down() override { Items.Next(); }
  void Left() override;
  void Right() override;
  void Back() override;
  void Proceed() override;
  void Update(double elapsedTime) override;

 private:
  menu::ItemList Items{Game};
  /// The only row, if there is one.
  menu::MenuTextItem* PhysicsSpeed = nullptr;
  bool CareerStart = false;
};

}  // namespace frontend
