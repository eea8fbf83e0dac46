#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// How the showcase camera looks at a car.
struct ShowcaseSettings {
  double Lift = 0;
  double Distance = 0;
  double Pitch = 0;
  double Yaw = 0;
};

/// Shows a car or a driver at one target of the garage. What it shows stays until it is unloaded, another
/// preview of that target loads something, or the scene goes.
class GaragePreview {
 public:
  virtual ~GaragePreview() = default;

  virtual void SetShowcaseCamera(bool enabled) = 0;
  virtual void SetCameraSettings(const ShowcaseSettings& settings) = 0;

  /// Paints and outfits count from 0.
  virtual void LoadCar(std::string_view name, int paint) = 0;
  virtual void UnloadCar() = 0;
  [[nodiscard]] virtual std::vector<int> CarPaints(std::string_view name) const = 0;

  virtual void LoadCharacter(std::string_view name, int outfit) = 0;
  virtual void UnloadCharacter() = 0;
  virtual void LoadAnimation(std::string_view path) = 0;
  virtual void UnloadAnimation() = 0;
};

class Garage {
 public:
  virtual ~Garage() = default;

  /// `target` is "Player1" for a car or "PlayerCharacter1" for a driver.
  [[nodiscard]] virtual std::unique_ptr<GaragePreview> CreatePreview(std::string_view target) = 0;
  /// Plays a named particle effect at one of the garage's targets.
  virtual void PlayEffect(std::string_view effect, std::string_view target) = 0;
};

}  // namespace platform
