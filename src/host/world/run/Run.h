#pragma once

#include <memory>
#include <vector>

#include "host/world/Stage.h"
#include "host/world/camera/Director.h"
#include "host/world/level/Level.h"
#include "host/world/run/Course.h"
#include "host/world/run/Referee.h"
#include "host/world/run/RunCar.h"
#include "host/world/run/RunDriver.h"
#include "host/world/run/Show.h"
#include "platform/GameData.h"

namespace host {

/// One attempt at a stunt, from the fly-over to the driver's rest. Nothing is simulated before GO, so the
/// same input gives the same run however long the player looked at the course.
class Run final : public Stage {
 public:
  /// `view` is the player's choice, which outlasts the run. Throws `DataError`.
  /// The level must outlive the run.
  Run(const Level& level, const platform::GameData& setup, DrivingView& view, const StageServices& services);

  [[nodiscard]] const Level& Plan() const override { return Blueprint; }
  void Tick(const Controls& controls, float seconds) override;
  void Update(float seconds, float blend, Scene& scene) override;
  void Draw(Scene& scene) const override;
  void Trigger(std::string_view target) override { Cameras.Trigger(target); }

  /// Hands the game the objects that it has a hand in.
  void Introduce() { Ground.Introduce(); }
  void FinishStart();
  void SetGravity(float magnitude) { Physics.SetGravity(magnitude); }
  void FollowPlayer() { Cameras.Release(false); }

  [[nodiscard]] bool HasStarted() const { return Started; }
  [[nodiscard]] bool IsDriverOut() const { return Driver->IsRagdoll(); }
  [[nodiscard]] platform::Car GetCar() const { return Car; }

 private:
  void Report();
  void Simulate(const Controls& controls, float seconds, float step);

  const Level& Blueprint;
  StageServices Services;
  DrivingView& ChosenView;
  Simulation Physics;
  Show Effects;
  Course Ground;
  std::shared_ptr<RunCar> Car;
  std::shared_ptr<RunDriver> Driver;
  Referee Rules;
  Director Cameras;

  std::vector<Contact> Contacts;
  Controls LastControls;
  /// Since the load, and then since the start was finished.
  int Ticks = 0;
  bool Started = false;
  bool EjectReported = false;
  int JumpsReported = -1;
  /// The simulation's time that the last tick covered, and that no frame has shown yet.
  float LastStep = 0;
  float Unshown = 0;
  float Blend = 1;
};

}  // namespace host
