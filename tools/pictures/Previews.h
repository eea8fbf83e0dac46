#pragma once

#include <span>
#include <string>

#include "host/scene/ModelLibrary.h"
#include "pictures/Studio.h"

namespace pictures {

/// Labelled sheets for those who make models and levels. Each throws `DataError`.
class Previews {
 public:
  explicit Previews(const host::Assets& assets) : Data(assets), Models(assets), Camera(assets) {}

  /// A row for each paint or outfit.
  [[nodiscard]] Image Car(const std::string& name);
  [[nodiscard]] Image Driver(const std::string& name);
  /// A plain model file.
  [[nodiscard]] Image Model(const std::string& path);
  /// A level that holds a single thing, from four sides, with a driver beside it for scale.
  [[nodiscard]] Image Exhibit(const std::string& level);
  [[nodiscard]] Image Level(const std::string& name);
  [[nodiscard]] Image Composition(const std::string& path);

  /// Contact sheets, of everything if no names are given.
  [[nodiscard]] Image Cars(std::vector<std::string> names);
  [[nodiscard]] Image Drivers(std::vector<std::string> names);
  [[nodiscard]] Image Stunts(std::vector<std::string> names);

 private:
  /// Frames what the shot holds, then adds the backdrop.
  [[nodiscard]] Image FromFourSides(Shot shot, std::span<const host::MeshInstance> backdrop);

  const host::Assets& Data;
  host::ModelLibrary Models;
  Studio Camera;
};

}  // namespace pictures
