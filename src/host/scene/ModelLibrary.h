#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "host/scene/CarModel.h"
#include "host/scene/DriverAnimation.h"
#include "host/scene/DriverModel.h"
#include "host/scene/Effect.h"

namespace host {

class Assets;

/// Loads models, animations and effects on first use and keeps them: what it returns lives as long as it
/// does. Every getter throws `DataError` for a file that is missing or malformed.
class ModelLibrary {
 public:
  explicit ModelLibrary(const Assets& assets) : Data(assets) {}

  /// `name` is such as "WreckonCar03". Paints count from 0.
  [[nodiscard]] const CarModel& GetCar(std::string_view name, int paint);
  /// `name` is such as "Player10" or "Characters\Player10". Outfits count from 0.
  [[nodiscard]] const DriverModel& GetDriver(std::string_view name, int outfit);
  /// A file that is not in a driver's folder, such as "Characters\Player10\Garage.RVA", is taken from
  /// Characters/Shared.
  [[nodiscard]] const DriverAnimation& GetAnimation(std::string_view path);
  /// `path` is such as "FX\Dust.xml".
  [[nodiscard]] const Effect& GetEffect(std::string_view path);
  /// A plain model, such as "Levels\Coin.xml", as one mesh. Variants count from 1, as in the file.
  [[nodiscard]] const MeshPtr& GetMesh(std::string_view path, int variant = 1);

 private:
  using Variant = std::pair<std::string, int>;

  const Assets& Data;
  std::map<Variant, CarModel> Cars;
  std::map<Variant, DriverModel> Drivers;
  std::map<Variant, MeshPtr> Meshes;
  std::map<std::string, DriverAnimation> Animations;
  std::map<std::string, Effect> Effects;
};

}  // namespace host
