#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "host/scene/Mesh.h"

namespace host {

class Assets;
struct Scene;

struct CarWheel {
  /// Around its centre, with the axle along x; already mirrored for its side.
  MeshPtr Geometry;
  glm::vec3 Center{0};
  float Radius = 0;
  /// The wheels ahead of the car's origin steer.
  bool Steers = false;
};

/// A car in one paint. At rest it stands on y = 0 around the origin and faces +z; its left side is +x.
struct CarModel {
  MeshPtr Body;
  /// From 3 to 12.
  std::vector<CarWheel> Wheels;
  /// The placement for `SeatedPose`.
  glm::mat4 Seat{1};
  /// Where the boost flames leave, backwards.
  std::vector<glm::vec3> Exhausts;
  /// What collides: a box around the body, clear of the ground.
  Bounds Chassis;
  int PaintCount = 1;

  /// Adds the car standing still, its front wheels turned left by `steerDegrees`.
  void AddTo(Scene& scene, const glm::mat4& placement, float steerDegrees = 0) const;
};

/// Paints count from 0; one that the car lacks gives the first. Throws `DataError`.
[[nodiscard]] CarModel ReadCarModel(const Assets& assets, const std::string& path, int paint);

}  // namespace host
