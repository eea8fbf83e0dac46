#pragma once

#include <string_view>
#include <vector>

#include "host/scene/Mesh.h"
#include "host/scene/Particles.h"
#include "host/world/Stage.h"
#include "host/world/camera/View.h"
#include "host/world/level/Level.h"
#include "platform/Garage.h"

namespace host {

class DriverAnimation;
struct CarModel;
struct DriverModel;

/// The garage behind the menus: a scene without physics, with a turntable for a car and a spot for a driver.
class Workshop final : public Stage {
 public:
  /// What the previews have put on show. The models are the library's.
  struct Exhibits {
    const CarModel* Car = nullptr;
    const DriverModel* Driver = nullptr;
    const DriverAnimation* Animation = nullptr;
    /// Whether the camera at the car keeps to `Framing` and the car's size.
    bool Showcase = false;
    platform::ShowcaseSettings Framing{.Distance = -50, .Pitch = -0.3, .Yaw = -1.3};
  };

  static constexpr std::string_view CarTarget = "Player1";
  static constexpr std::string_view DriverTarget = "PlayerCharacter1";
  static constexpr std::string_view RoomTarget = "NoPlayer";

  /// The level must outlive the workshop.
  Workshop(const Level& level, const StageServices& services);

  [[nodiscard]] const Level& Plan() const override { return Blueprint; }
  void Tick(const Controls& /*controls*/, float /*seconds*/) override {}
  void Update(float seconds, float blend, Scene& scene) override;
  void Draw(Scene& scene) const override;
  void Trigger(std::string_view target) override;

  /// Throws `DataError`.
  void PlayEffect(std::string_view effect, std::string_view target);

  Exhibits OnShow;

 private:
  [[nodiscard]] glm::mat4 Spot(std::string_view target) const;
  [[nodiscard]] View WantedView() const;

  const Level& Blueprint;
  StageServices Services;
  MeshPtr Scenery;
  /// One for each piece of the level.
  std::vector<MeshPtr> PieceMeshes;
  Particles Cloud;
  /// Folded.
  std::string CameraName;
  std::optional<View> Shown;
  float Clock = 0;
  /// In radians.
  float Sway = 0;
  float TableTurn = 0;
};

}  // namespace host
