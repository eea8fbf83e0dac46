/*
 * Shows cars and drivers in the garage through two previews kept in the shared state, one for each
 * kind. Showing one kind unloads the other, and the session is told which target the garage turns
 * to. The previews exist from construction until Close; after that a handover has to create them
 * again before anything can be loaded.
 */
#include "game/shop/store/Showroom.h"

#include <fmt/core.h>

#include <utility>

#include "game/content/Content.h"
#include "game/menu/Context.h"
#include "game/menu/GarageTargets.h"
#include "game/menu/SharedState.h"
#include "platform/Garage.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"

namespace shop {
namespace {

using menu::CarTarget;
using menu::DriverTarget;
using menu::RoomTarget;

constexpr platform::ShowcaseSettings CarFraming{.Lift = -0.05, .Distance = -50, .Pitch = -0.3, .Yaw = -1.3};

}  // namespace

Showroom::Showroom(menu::Context& game) : Game(game) { LoadGarage(); }

// Previews that are already there are reused as they stand; the framing and the camera's rotation
// speed are set only along with a new car preview.
void Showroom::LoadGarage() {
  if (!Game.Shared.CarRender) {
    MakeCarRender(true);
    Game.Shared.CarRender->SetCameraSettings(CarFraming);
    Game.Host.Variables.SetNumber("GarageCamRotateSpeed", 0);
  }
  if (!Game.Shared.CharacterRender) {
    Game.Shared.CharacterRender = Game.Host.Garage.CreatePreview(DriverTarget);
    Game.Shared.CharacterRender->SetShowcaseCamera(false);
  }
}

void Showroom::ShowCar(const content::GarageItem& car, int paint) {
  Trigger(CarTarget);
  UnloadCharacter();
  LoadCar(car.Name, paint);
}

void Showroom::ShowCharacter(const content::GarageItem& driver, int outfit) {
  Trigger(DriverTarget);
  Game.Shared.CarRender->UnloadCar();
  LoadCharacter(driver.Name, outfit);
}

void Showroom::UnloadGarage() {
  Trigger(RoomTarget);
  Game.Shared.CarRender->UnloadCar();
  UnloadCharacter();
}

// Asks the car preview, so it must run before Close. Cars that are not bought keep the Paints they
// had.
void Showroom::ListCarPaints() {
  for (const content::CarClass* carClass : Game.Content.CarClasses) {
    for (content::Car* car : carClass->Cars) {
      if (car->Bought) {
        car->Paints = Game.Shared.CarRender->CarPaints(car->Name);
      }
    }
  }
}

void Showroom::Close() {
  // Unloading goes through both previews, so it has to come before the resets.
  UnloadGarage();
  Game.Shared.CarRender.reset();
  Game.Shared.CharacterRender.reset();
}

void Showroom::HandOverToCarSelect(content::Car* purchase) {
  Trigger(CarTarget);
  content::GameMode& mode = Game.Content.Hurlbolt;
  // With no purchase, or one that is selected already, the selection stays as it is.
  if (purchase && purchase != mode.GetSelectedCar()) {
    mode.SetSelectedCar(purchase);
  }
  MakeCarRender(true);
  LoadSelectedCar();
}

void Showroom::HandOverToCharacterSelect(content::Character* purchase) {
  Trigger(DriverTarget);
  // A reference, so the assignment below changes the selected character itself.
  content::Character*& driver = Game.Content.SelectedCharacter;
  if (purchase && purchase != driver) {
    driver = purchase;
    // A newly selected driver starts with outfit 0; one that was selected before keeps its Skin.
    driver->Skin = 0;
  }
  MakeCarRender(false);
  LoadSelectedCar();
  Game.Shared.CharacterRender = Game.Host.Garage.CreatePreview(DriverTarget);
  LoadCharacter(driver->Name, driver->Skin);
}

void Showroom::Trigger(std::string_view target) {
  // The exchange stores the new target and returns the old one, so two cars shown in a row trigger
  // CarTarget once.
  if (std::exchange(LastTriggerTarget, target) != target) {
    Game.Host.Session.TriggerTarget(target);
  }
}

void Showroom::MakeCarRender(bool showcase) {
  Game.Shared.CarRender = Game.Host.Garage.CreatePreview(CarTarget);
  Game.Shared.CarRender->SetShowcaseCamera(showcase);
}

void Showroom::LoadSelectedCar() {
  content::GameMode& mode = Game.Content.Hurlbolt;
  LoadCar(mode.GetSelectedCar()->Name, mode.GetSelectedSkin());
}

void Showroom::LoadCar(std::string_view name, int paint) {
  Game.Log(fmt::format("Loading car {}", name));
  Game.Shared.CarRender->LoadCar(name, paint);
}

void Showroom::LoadCharacter(std::string_view name, int outfit) {
  Game.Shared.CharacterRender->LoadCharacter(name, outfit);
  // The animation is looked up by the driver's name: a driver named X uses X\Garage.RVA.
  Game.Shared.CharacterRender->LoadAnimation(fmt::format("{}\\Garage.RVA", name));
}

void Showroom::UnloadCharacter() {
  Game.Shared.CharacterRender->UnloadCharacter();
  Game.Shared.CharacterRender->UnloadAnimation();
}

}  // namespace shop
