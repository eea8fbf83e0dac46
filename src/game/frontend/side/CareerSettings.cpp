/*
 * Offers the physics speed and starts the career race in two steps. Proceed stores the chosen
 * speed in the game mode and sets CareerStart, and the next Update starts the race, so the speed
 * is in place by then.
 */
#include "game/frontend/side/CareerSettings.h"

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/editors/MenuTextItem.h"

namespace frontend {
namespace {

constexpr double RowStep = 24;

}  // namespace

CareerSettings::CareerSettings(menu::Context& game)
    : MenuScreen(game, menu::ScreenId::CareerSettings, "CareerSettings") {
  FadeIn();
  const content::GameMode& mode = *Game.Content.ActiveGameMode;
  // With one speed or none there is nothing to pick. The pointer then stays null, which the other
  // methods check before using it.
  if (mode.PhysicsSpeed.size() > 1) {
    PhysicsSpeed =
        &Items.Add<menu::MenuTextItem>({}, Main->Child("Items"), "Elements/MP_text_value_template.rvMenu",
                                       "menu_physics_speed", mode.PhysicsSpeed, mode.ActivePhysicsSpeed);
  }
  Items.Format(0, 0, 0, RowStep);
}

void CareerSettings::Left() {
  if (PhysicsSpeed) {
    PhysicsSpeed->Left();
  }
}

void CareerSettings::Right() {
  if (PhysicsSpeed) {
    PhysicsSpeed->Right();
  }
}

void CareerSettings::Back() {
  FadeOut();
  Game.Navigator.Open(menu::ScreenId::SinglePlay);
}

void CareerSettings::Proceed() {
  if (PhysicsSpeed) {
    Game.Content.ActiveGameMode->ActivePhysicsSpeed = PhysicsSpeed->Selection;
  }
  CareerStart = true;
  Game.Menus.ScrapClose();
}

void CareerSettings::Update(double /*elapsedTime*/) {
  // The exchange clears the flag as it reads it, so one press makes one attempt.
  if (std::exchange(CareerStart, false)) {
    Game.Content.Career.StartCareerRace();
  }
}

}  // namespace frontend
