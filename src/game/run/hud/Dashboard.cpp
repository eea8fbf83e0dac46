/*
 * Turns the state of the local car and its driver into the texts, sizes and positions of the HUD's
 * instruments. The items are looked up once in the layout, and each update then rewrites them from
 * the car's current values, so no reading is kept between updates.
 */
#include "game/run/hud/Dashboard.h"

#include <fmt/core.h>

#include <cmath>

#include "game/core/Arithmetic.h"
#include "game/core/Text.h"
#include "game/menu/Context.h"
#include "game/run/Effects.h"
#include "game/run/MotionController.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"

namespace run {
namespace {

/// A world unit a second is 0.36 km/h, of which the speedometer shows three quarters.
constexpr double ShownKmhPerUnit = 0.36 * 0.75;
constexpr double KmPerMile = 1.609344;

constexpr platform::Size FullSteerBar{256, 30};
constexpr double SteerRadius = 99;

}  // namespace

// Members are initialised in the order of their declaration, so MainPanel must stay declared
// before the items found in it, and KnockOutTimer before StuntStopTimer.
Dashboard::Dashboard(const menu::Context& game, const platform::Item& hud)
    : MainPanel(hud->Child("MainPanel")),
      Game(game),
      LapTimer(MainPanel->Child("LapTimer")),
      PlayerSpeed(MainPanel->Child("PlayerSpeed")),
      SpeedUnits(MainPanel->Child("SpeedUnits")),
      SteerAmount(MainPanel->Child("SteerAmount")),
      Cirkeltje(MainPanel->Child("Cirkeltje")),
      KnockOutTimer(MainPanel->Child("KnockOutTimer")),
      StuntStopTimer(KnockOutTimer->Child("StuntStopTimer")) {
  Show(hud->Child("HUD_PlayerSteer"), UsesMotionController(Game));
}

void Dashboard::Update(const platform::Car& car, double lapTime) {
  const platform::Driver driver = car->GetDriver(0);
  LapTimer->SetText(core::FormatTime(lapTime));
  ShowSpeed(car->Speed());
  ShowSteering(driver);
  // The clamp keeps the remaining time from falling below zero once the timer has passed 1.
  ShowStopTimer(core::ClampMax(driver->StopTimer(), 1));
}

void Dashboard::Eject() {
  MainPanel->Child("CarView")->FadeTo(core::Invisible);
  MainPanel->Child("RagdollSteer")->FadeTo(core::White);
  MainPanel->Child("RagdollSteerIndicator")->FadeTo(core::White);
  Flash(MainPanel->Child("SteerPanelBackFlash"), 2);
}

void Dashboard::ShowSpeed(double worldUnitsPerSecond) {
  // Read on each update, so a change of units shows without a new HUD. At 1000 world units a
  // second the display reads 270 km/h or 168 mph.
  const bool imperial = Game.Host.Variables.Get("UnitSystem") == "imperial";
  const double kmh = worldUnitsPerSecond * ShownKmhPerUnit;
  SpeedUnits->SetText(Game.Translate(imperial ? "menu_mph" : "menu_kmh"));
  PlayerSpeed->SetText(fmt::format("{:.0f}", imperial ? kmh / KmPerMile : kmh));
}

void Dashboard::ShowSteering(const platform::Driver& driver) {
  SteerAmount->SetSize({driver->SteerAmount() * FullSteerBar.Width, FullSteerBar.Height});
  const platform::Vector steer = driver->Steer();
  // The dot's centre is at 99, 99. A steer.x of 1 moves it to 0 and one of -1 to 198, while
  // steer.z works the other way round.
  Cirkeltje->SetPosition(
      {std::floor(SteerRadius - steer.x * SteerRadius), std::floor(SteerRadius + steer.z * SteerRadius)});
}

void Dashboard::ShowStopTimer(double progress) {
  Show(KnockOutTimer, progress > 0);
  if (progress > 0) {
    // Dividing by the time scale turns game time into real seconds: a progress of 0.4 at half
    // speed shows 1.2.
    StuntStopTimer->SetText(fmt::format("{:.1f}", (1 - progress) / Game.Host.Physics.TimeScale()));
  }
}

}  // namespace run
