#pragma once

#include <vector>

#include "game/shop/SideScreen.h"

namespace shop {

/// Three rows of pictures, chosen with the keys.
class ExtrasArtGallery : public SideScreen {
 public:
  explicit ExtrasArtGallery(menu::Context& game);

  void Up() override { StepRow(-1); }
  void Down() override { StepRow(1); }
  void Left() override { StepColumn(&menu::ItemList::Prev); }
  void Right() override { StepColumn(&menu::ItemList::Next); }
  void Proceed() override;
  void Back() override;

 private:
  void StepRow(int direction);
  void StepColumn(void (menu::ItemList::*step)());
  void ChangeRow();

  std::vector<menu::ItemList> Rows;
  int& Row;
  int& Column;
};

/// The picture that was chosen in the gallery, on its own.
class ExtrasArtImage : public SideScreen {
 public:
  explicit ExtrasArtImage(menu::Context& game);

  void Back() override { TurnTo(menu::ScreenId::ExtrasArtGallery); }
};

}  // namespace shop
