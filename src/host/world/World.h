#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/input/Controls.h"
#include "host/world/Measures.h"
#include "platform/Garage.h"
#include "platform/Geometry.h"
#include "platform/LevelSession.h"

namespace platform {
class Log;
class Sounds;
class Variables;
struct EntryPoints;
}  // namespace platform

namespace host {

class Assets;
struct Scene;

/// What the world needs of the rest of the host.
struct WorldServices {
  host::Assets& Assets;
  platform::Log& Log;
  platform::Variables& Variables;
  platform::Sounds& Sounds;
  platform::EntryPoints& EntryPoints;
  std::function<void(std::string_view title, std::string_view text)> ShowMessageBox;
};

/// Everything in three dimensions: the garage or a stunt level, its physics and its camera.
///
/// A frame calls `Tick` for each physics tick that is due, then `Update`, and at its end `Load` when one is
/// pending. The world raises the run events, `Prepare` and `LoadFailed`; `OnUpdatePhysics` is the caller's.
class World final : public platform::LevelSession,
                    public platform::Camera,
                    public platform::Physics,
                    public platform::Garage {
 public:
  explicit World(WorldServices services);
  ~World() override;

  /// Advances the simulation by one tick, in any scene; returns the game seconds it covered.
  double Tick(const Controls& controls);
  /// Moves the camera and the effects on by a frame. `blend`, from 0 to 1, is how far the frame lies between
  /// the last tick and the next; while the ticks are paused it should stay as it was.
  void Update(double elapsedTime, double blend);
  /// What there is to draw since the last `Update`; null while no scene is loaded.
  [[nodiscard]] const Scene* Drawing();
  /// The size of the picture in virtual UI units, for `Project`.
  void SetViewSize(platform::Size size);

  [[nodiscard]] bool IsLoadPending() const;
  /// Whether that load only starts the loaded level afresh, which takes next to no time.
  [[nodiscard]] bool IsReloadPending() const;
  /// Replaces the scene by the one last asked for, and calls `Prepare` or `LoadFailed`.
  void Load();

  /// From the start of a run's countdown until its level goes.
  [[nodiscard]] bool IsInRun() const;
  [[nodiscard]] bool IsDriverOut() const;

  void StartEmptyGame() override;
  void LoadScene(std::string_view name) override;
  void StartSinglePlayer(const platform::GameData& setup) override;
  void StartMultiplayer(const platform::MultiplayerGameData& setup) override;
  void ReloadLevel() override;
  void FinishStart() override;
  [[nodiscard]] platform::SessionMode Mode() const override;
  [[nodiscard]] std::string ScriptName() const override;
  void TriggerTarget(std::string_view name) override;
  [[nodiscard]] std::optional<platform::Matrix> ScriptMatrix(std::string_view name) const override;
  [[nodiscard]] platform::Car GetCar(int index) const override;

  void Spectate(const platform::Car& car) override;
  [[nodiscard]] platform::Matrix GetMatrix() const override;
  [[nodiscard]] platform::Point Project(platform::Vector position) const override;

  void SetGravity(double magnitude) override;
  [[nodiscard]] double TimeScale() const override;
  void SetTimeScale(double scale) override;

  [[nodiscard]] std::unique_ptr<platform::GaragePreview> CreatePreview(std::string_view target) override;
  void PlayEffect(std::string_view effect, std::string_view target) override;

 private:
  struct State;
  std::unique_ptr<State> Self;
};

}  // namespace host
