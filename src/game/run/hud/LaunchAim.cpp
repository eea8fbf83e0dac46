/*
 * Turns a held control into a launch angle. Update compares the control with Aiming, starts the
 * Sweep coroutine on a press and calls Release on letting go. They share LaunchAngle, which has a
 * value while aiming and grows unfolded; Angle folds it for the meter, the log and the launch.
 */
#include "game/run/hud/LaunchAim.h"

#include <fmt/core.h>

#include "game/core/Arithmetic.h"
#include "game/core/KeyListeners.h"
#include "game/core/Text.h"
#include "game/menu/Context.h"
#include "game/run/hud/TouchControls.h"
#include "platform/LevelSession.h"

namespace run {
namespace {

constexpr double MaxAngle = 45;
constexpr double DegreesPerTick = MaxAngle / core::TicksPerSecond;
constexpr double AimingTimeScale = 0.5;

}  // namespace

double FoldAngle(double degrees) {
  // With a period of 90, 60 folds to 30 and 100 wraps to 10.
  const double phase = core::Mod(degrees, 2 * MaxAngle);
  return phase > MaxAngle ? 2 * MaxAngle - phase : phase;
}

LaunchAim::LaunchAim(const menu::Context& game, core::Scope& owner, const platform::Item& hud)
    : Game(game),
      Owner(owner),
      Needle(hud->Child("LaunchAngle")),
      Bar(hud->Child("AngleMeterBar")),
      Reading(hud->Child("AngleReading")) {
  ShowAngle();
}

void LaunchAim::Update(const platform::Driver& driver) {
  // Clearing LaunchEnabled during a sweep counts as letting go, so it launches the driver too.
  const bool held = LaunchEnabled && (Game.Keys.IsDown(EjectKey) || Game.Keys.IsDown("RVK_LSHIFT"));
  if (held && !Aiming()) {
    Ejecting = Owner.Run(Game.PhysicsThread, [this] { return Sweep(); });
  } else if (!held && Aiming()) {
    Release(driver);
  }
}

core::Task LaunchAim::Sweep() {
  LaunchAngle = 0;
  Game.Host.Physics.SetTimeScale(AimingTimeScale);
  while (true) {
    *LaunchAngle += DegreesPerTick;
    ShowAngle();
    co_await Game.PhysicsThread.Wait(1);
  }
}

void LaunchAim::Release(const platform::Driver& driver) {
  core::EndThread(std::exchange(Ejecting, nullptr));
  Game.Log("Launching at " + core::NumberText(Angle()));
  driver->Launch(Angle());
  // The reset comes last, because Angle gives 0 once LaunchAngle is empty.
  LaunchAngle.reset();
}

// An angle of 0 gives a rotation of -90, 30 gives -30 and 45 gives 0.
void LaunchAim::ShowAngle() {
  // The dial spreads the 45 degrees over a quarter turn.
  const double rotation = (Angle() - MaxAngle) * 2;
  Needle->SetRotation(rotation);
  Bar->SetRotation(rotation);
  Reading->SetText(fmt::format("{:.0f}°", Angle()));
}

}  // namespace run
