#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"

namespace frontend {

/// Sums up the run that is about to start, and starts it.
class RaceOverview : public menu::MenuScreen {
 public:
  explicit RaceOverview(menu::Context& game);

  void Up() override { Items.Prev(); }
  void Down() override { Items.Next(); }
  void Back() override;
  /// Only the first choice leads anywhere: the game has no screens for tuning a race or restricting its cars.
  void Proceed() override;
  void Update(double elapsedTime) override;

 private:
  void AddSummary();
  void AddChoices();

  menu::ItemList List{Game};
  menu::ItemList Items{Game};
  bool Start = false;
};

}  // namespace frontend
