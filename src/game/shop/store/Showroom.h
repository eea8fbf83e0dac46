#pragma once

#include <string_view>

namespace content {
class Car;
class Character;
class GarageItem;
}  // namespace content
namespace menu {
struct Context;
}

namespace shop {

/// The garage behind one shop screen: the two shared previews and the camera that looks at them.
class Showroom {
 public:
  explicit Showroom(menu::Context& game);

  /// Each shows one thing and takes the other away. Paints and outfits count from 0.
  void ShowCar(const content::GarageItem& car, int paint);
  void ShowCharacter(const content::GarageItem& driver, int outfit);
  /// Empties the garage and looks at the room.
  void UnloadGarage();

  /// Tells every owned car which paints its model has.
  void ListCarPaints();

  /// Empties the garage and drops the previews. Only the two hand-overs may follow.
  void Close();
  /// Set the garage up as that screen expects to find it, with the purchase selected if there is one.
  void HandOverToCarSelect(content::Car* purchase);
  void HandOverToCharacterSelect(content::Character* purchase);

 private:
  /// Makes the previews that are absent, and leaves the others as they are.
  void LoadGarage();
  void Trigger(std::string_view target);
  void MakeCarRender(bool showcase);
  void LoadSelectedCar();
  void LoadCar(std::string_view name, int paint);
  void LoadCharacter(std::string_view name, int outfit);
  void UnloadCharacter();

  menu::Context& Game;
  /// Starts empty, because other screens and level loads move the camera between two visits to the shop.
  std::string_view LastTriggerTarget;
};

}  // namespace shop
