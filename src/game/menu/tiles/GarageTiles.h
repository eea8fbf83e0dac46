#pragma once

#include "game/menu/lists/ListItem.h"

namespace content {
class Car;
}

// The tiles in the strips of car select and driver select.
namespace menu {

/// A car's thumbnail, with a lock unless the car is both earned and bought.
class MenuCarSelect : public ListItem {
 public:
  MenuCarSelect(Context& game, const platform::Item& panel, std::string_view templateFile, content::Car& car);

  void Activate(bool first) override;
  void Deactivate() override;

  content::Car& Car;

 private:
  const platform::Item CarSelectedPanel = Item->Child("CarSelected");
  const platform::Item CarSkinColorPanel = Item->Child("CarSkinColorPanel");
};

/// The swatch of a paint or an outfit. Its screen sets `Color` and `Locked` and then calls `Init`.
class MenuCarSkin : public ListItem {
 public:
  MenuCarSkin(Context& game, const platform::Item& panel, std::string_view templateFile);

  void Init();
  void SetPicture(const platform::Texture& picture);
  void Activate(bool first) override;
  void Deactivate() override;

  platform::Color Color{1, 1, 1, 0.25F};
  bool Locked = false;

 private:
  const platform::Item CarSelectedPanel = Item->Child("CarSelected");
  const platform::Item CarSkinColorPanel = Item->Child("CarSkinColor");
  const platform::Item CarSkinPanel = Item->Child("CarSkinPanel");
  const platform::Item CarSkinFlash = Item->Child("CarSkinFlash");
};

/// A driver's dot. Its screen makes `Color` white for a driver that the player owns.
class MenuCharacterSelect : public ListItem {
 public:
  MenuCharacterSelect(Context& game, const platform::Item& panel, std::string_view templateFile);

  void Activate(bool first) override;
  void Deactivate() override;

  platform::Color Color{0.75F, 0.75F, 0.75F, 0.5F};

 private:
  const platform::Item CarSelectedPanel = Item->Child("CarSelected");
  const platform::Item CarSkinColorPanel = Item->Child("CarSkinColorPanel");
};

}  // namespace menu
