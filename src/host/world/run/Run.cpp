/*
 * Runs an attempt in ticks and shows it in frames. Until `FinishStart`, `Tick` just counts and
 * asks for goal texts; then the countdown passes, and `Simulate` moves the course, car and driver
 * before the referee judges the contacts. `Update` works out how much simulated time a frame shows
 * and aims the camera, and `Draw` uses the blend that it stored, so it has to come after.
 */
#include "host/world/run/Run.h"

#include <algorithm>
#include <utility>

#include "host/scene/ModelLibrary.h"
#include "host/scene/Scene.h"
#include "host/system/Parsing.h"
#include "host/world/Measures.h"
#include "platform/EntryPoints.h"
#include "platform/Variables.h"

namespace host {
namespace {

constexpr int TicksPerGoalText = 210;
/// Small enough steps that a driver at full speed meets the thinnest wall.
constexpr int StepsPerTick = 4;
constexpr int DrivingViews = 3;

/// "_C2" is outfit 1.
int OutfitOf(std::string_view skin) {
  // Short names are cut no further than their end. What does not parse as a number, or is below 1,
  // gives outfit 0.
  skin.remove_prefix(std::min<std::size_t>(skin.size(), 2));
  return std::max(ParseNumber<int>(skin).value_or(1), 1) - 1;
}

}  // namespace

// The members are built in the order of their declaration, and later ones take references to
// earlier ones, so that order matters.
Run::Run(const Level& level, const platform::GameData& setup, DrivingView& view,
         const StageServices& services)
    : Blueprint(level),
      Services(services),
      ChosenView(view),
      Effects(Blueprint, services.Models, services.Sounds),
      Ground(Blueprint, Physics, services),
      Car(std::make_shared<RunCar>(setup.Car, services.Models.GetCar(setup.Car, setup.Skin), Blueprint,
                                   Physics, Effects, services)),
      Driver(std::make_shared<RunDriver>(
          services.Models.GetDriver(setup.Character, OutfitOf(setup.CharacterSkin)), *Car, Blueprint, Physics,
          Effects, services)),
      Rules(Blueprint, Ground, Car, *Driver, Effects, services),
      Cameras(Blueprint, Physics) {
  Car->Board(Driver);
  Cameras.SetMode(ChosenView);
}

void Run::FinishStart() {
  // Repeated calls do nothing; otherwise they would restart the countdown.
  if (!std::exchange(Started, true)) {
    Ticks = 0;
    Cameras.Release(true);
  }
}

void Run::Tick(const Controls& controls, float seconds) {
  const auto pace = static_cast<float>(Services.Variables.GetNumber("physicsstep"));
  // Scales game time to simulation time: a pace of 0.5 turns a tick of 0.02 seconds into a step of
  // 0.01. Zero or less selects the usual pace.
  LastStep = seconds * (pace > 0 ? std::min(pace, 1.F) : UsualPace);
  Unshown += LastStep;
  ++Ticks;
  Ground.BeginTick(seconds);
  if (!Started) {
    if (Ticks % TicksPerGoalText == 0) {
      Services.EntryPoints.Run->HUD_NextGoalText();
    }
    return;
  }

  Report();
  if (controls.ChangeCamera && !LastControls.ChangeCamera && !IsDriverOut()) {
    ChosenView = static_cast<DrivingView>((static_cast<int>(ChosenView) + 1) % DrivingViews);
    Cameras.SetMode(ChosenView);
    Services.EntryPoints.Run->HUD_CameraChanged(static_cast<int>(ChosenView));
  }
  Car->BeginTick(controls);
  if (Ticks > CountdownTicks) {
    Simulate(controls, seconds, LastStep);
    // Reports a throw or an extra jump in the tick in which it happened.
    Report();
  }
  // Saved last, because the tests for newly pressed keys here and in `Simulate` need the previous
  // tick's state.
  LastControls = controls;
}

void Run::Report() {
  auto& game = Services.EntryPoints.Run;
  if (Ticks == 1) {
    Ground.ResetCoins();
    game->HUD_AddCar(Car, true);
  }
  // The count starts at -1, so that a driver with no extra jumps is reported too.
  if (std::exchange(JumpsReported, Driver->ExtraJumps()) != Driver->ExtraJumps()) {
    game->HUD_SetExtraLaunchCount(Car, JumpsReported);
  }
  // The flag is exchanged only once the driver is out, so the throw is reported a single time.
  if (IsDriverOut() && !std::exchange(EjectReported, true)) {
    game->Eject(Car);
  }
}

void Run::Simulate(const Controls& controls, float seconds, float step) {
  if (controls.Respawn && !LastControls.Respawn) {
    Car->Respawn();
  }
  Driver->BeginTick(controls, controls.Jump && !LastControls.Jump, seconds, step);
  // Cleared once for the tick, so that the contacts of all four parts reach the referee together.
  Contacts.clear();
  for (int part = 0; part < StepsPerTick; ++part) {
    // The course moves by game time and the physics by the scaled step. It goes first, so that
    // moving pieces are in place when the bodies meet them.
    Ground.Advance(seconds / StepsPerTick);
    Car->Drive(step / StepsPerTick);
    Physics.Step(step / StepsPerTick, Contacts);
  }
  Effects.MoveListener(IsDriverOut() ? Driver->Position() : glm::vec3(Car->Placement()[3]));
  Car->EndTick(Contacts, step);
  const auto hits = Driver->EndTick(Contacts, seconds, step);
  Rules.Judge(Contacts, hits, step);
}

void Run::Update(float seconds, float blend, Scene& scene) {
  Blend = blend;
  // Holds back the part of the last step that lies beyond the blend. With a step of 0.01 waiting,
  // a blend of 0.25 shows 0.0025 and leaves 0.0075 for later frames.
  const float shown = std::max(Unshown - (1 - blend) * LastStep, 0.F);
  Unshown -= shown;
  Effects.Update(shown);
  Car->Update(shown, blend);
  Driver->Update(blend, Services.Variables.GetNumber("IntPause") != 0);

  if (Car->TakeRelocation()) {
    Cameras.CutOwnCamera();
  }
  const glm::mat4 car = Car->ShownPlacement();
  const Subject atWheel{.Position = car[3],
                        .Speed = static_cast<float>(Car->Speed()),
                        .Heading = car[2],
                        .Eyes = Driver->ShownEyes(),
                        .LooksBack = LastControls.LookBack};
  const Subject thrown{.Position = Driver->ShownPosition(),
                       .Speed = glm::length(Driver->Velocity()),
                       .Heading = Driver->Heading(),
                       .Thrown = true,
                       .Landed = Driver->HasLanded(),
                       .LooksBack = LastControls.LookBack};
  Cameras.Film(IsDriverOut() ? thrown : atWheel, seconds, scene);
}

void Run::Draw(Scene& scene) const {
  Car->Draw(scene);
  // When the camera looks through the driver's eyes, his own body would be in the way.
  if (!Cameras.SeesThroughDriver()) {
    Driver->Draw(scene);
  }
  Ground.Draw(scene, Blend);
  Effects.Draw(scene);
  if (const double aim = Services.EntryPoints.Run->GetLaunchAngle(); aim > 0 && !IsDriverOut()) {
    Driver->DrawAim(scene, static_cast<float>(aim));
  }
}

}  // namespace host
