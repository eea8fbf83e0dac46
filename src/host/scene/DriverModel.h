#pragma once

#include <array>
#include <string>

#include "host/scene/Mesh.h"
#include "host/scene/Skeleton.h"

namespace host {

class Assets;
struct Scene;

/// A driver in one outfit.
struct DriverModel {
  /// One for each bone of `Skeleton`, in that bone's space.
  std::array<MeshPtr, BoneCount> Parts;
  int OutfitCount = 1;

  void AddTo(Scene& scene, const BoneMatrices& bones) const;
};

/// Outfits count from 0; one that the driver lacks gives the first. Throws `DataError`.
[[nodiscard]] DriverModel ReadDriverModel(const Assets& assets, const std::string& path, int outfit);

}  // namespace host
