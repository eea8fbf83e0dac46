#pragma once

#include <vector>

#include "game/frontend/garage/GarageScreen.h"

namespace content {
class Car;
}

namespace frontend {

/// Picks the car and its paint. It shows whatever the car preview holds until the player changes something.
class CarSelect : public GarageScreen {
 public:
  explicit CarSelect(menu::Context& game);

  /// Opens the screen and has it load the selected car.
  static void OpenWithPreview(menu::Context& game);

 private:
  /// Empties the preview and starts loading the selected car and paint. `sound`, if any, plays as it shows.
  void LoadCar(std::string_view sound = {});
  void SlideStrip();

  content::GarageItem& Selected() const override;
  int RosterPosition() const override;
  void Choose(int position) override;
  int Skin() const override;
  int SkinCount() const override;
  bool IsSwatchBought(int skin) const override;
  void ChooseSkin(int skin) override;
  bool ReloadsOnClick() const override { return false; }
  void ShowSelection() override;
  /// Only a paint pack that is still in the shop puts the banner up for a paint.
  bool SkinOnSale() const override;
  std::string SalesInfo() const override;
  void GoBack() override;
  void GoOn() override;
  void PreselectInShop(bool inPackage) override;
  void ReleasePreviews() override;

  static const Names CarNames;

  const std::vector<content::Car*> Cars_Sorted;
  const platform::Item CarList = Main->Child("ItemsCarList");
  const platform::Point CarListStart = Main->Child("ItemsCarSkins")->Position();
  core::Thread CarListThread;
};

}  // namespace frontend
