#pragma once

#include <map>

namespace content {
class Car;
class Character;
class GarageItem;
class Paint;
}  // namespace content

namespace menu {

enum class ShopCategory { Bundles, Packages, Cars, PaintPackages, Characters, Paints, Skins, SkinPackages };

/// A car with one of its paints, or a driver with one of the outfits.
struct PaintSelection {
  content::GarageItem* Owner = nullptr;
  content::Paint* Paint = nullptr;
};

/// What the shop opens on. A screen that sends the player there sets the category and its selection.
/// Positions count from 0 among the packages that are still for sale.
struct ShopSelection {
  ShopCategory ActiveCategory = ShopCategory::Packages;
  int Bundle_SelectedBundle = 0;
  int Package_SelectedPackage = 0;
  int PaintPackage_SelectedPackage = 0;
  int SkinPackage_SelectedPackage = 0;
  content::Car* Car_SelectedCar = nullptr;
  content::Character* Character_SelectedCharacter = nullptr;
  /// The car or driver for whose sake the player was sent to a theme package.
  content::Car* Package_SelectedPackage_CarSelect = nullptr;
  content::Character* Package_SelectedPackage_CharacterSelect = nullptr;

  PaintSelection Paint_Selected;
  PaintSelection Skin_Selected;
  /// Where the player left the tile strip of each category that was dragged.
  std::map<ShopCategory, double> SwipeX;
};

}  // namespace menu
