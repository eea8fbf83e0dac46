#pragma once

#include <string>
#include <vector>

#include "game/content/ShopItem.h"
#include "game/core/SavegameRecord.h"

namespace content {

class Car;
class Chapter;
class Character;
class GarageItem;

/// One paint of one car, in a pack.
struct ShopPaintPackage {
  Car* Vehicle = nullptr;
  /// Counts from 1.
  int PaintIndex = 1;

  /// False when the car has no such paint.
  bool Buy() const;
  /// Whether the paint is owned, however that came about.
  [[nodiscard]] bool Bought() const;
};

/// One outfit of one driver, in a pack.
struct ShopSkinPackage {
  content::Character* Character = nullptr;
  /// Counts from 1.
  int SkinIndex = 1;

  /// False when the driver has no such outfit.
  bool Buy() const;
  /// Whether the outfit is owned, however that came about.
  [[nodiscard]] bool Bought() const;
};

/// A bundle, a theme package, a paint pack or an outfit pack.
class ShopPackage final : public ShopItem, public core::SavegameRecord {
 public:
  ShopPackage(const Environment& environment, const std::string& name);

  void AddInfoLine(InfoLine line);
  /// Makes everything in it owned. A chapter's reward stays locked until it is earned.
  void Buy() override;

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  void AddChapter(Chapter& chapter);
  void AddVehicle(Car& vehicle);
  /// `paint` and `skin` count from 1.
  void AddPaint(Car& vehicle, int paint);
  void AddCharacter(Character& character);
  void AddSkin(Character& character, int skin);
  void AddShopPackage(ShopPackage& package);

  /// Whether it has nothing left to give. A package inside counts only when it was bought as one.
  [[nodiscard]] bool AllBought() const;
  [[nodiscard]] bool Holds(const Chapter& chapter) const;
  [[nodiscard]] bool Holds(const GarageItem& carOrDriver) const;
  /// `paintIndex` counts from 0.
  [[nodiscard]] bool HoldsPaint(const GarageItem& carOrDriver, int paintIndex) const;

  std::vector<Chapter*> Chapters;
  std::vector<Car*> Vehicles;
  std::vector<ShopPaintPackage> Paints;
  std::vector<Character*> Characters;
  std::vector<ShopSkinPackage> Skins;
  std::vector<ShopPackage*> ShopPackages;
};

/// Those of the packages that are not bought, in their order.
std::vector<ShopPackage*> ForSale(std::vector<ShopPackage*> packages);

}  // namespace content
