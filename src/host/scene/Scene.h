#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "host/scene/Atmosphere.h"
#include "host/scene/Mesh.h"

namespace host {

struct SceneCamera {
  glm::vec3 Position{0, 20, -60};
  glm::vec3 Target{0};
  /// From the bottom of the picture to its top, in degrees.
  float FieldOfView = 55;
  /// Where in the picture the target appears, from -1 to 1 rightwards and upwards.
  glm::vec2 Shift{0};
  float Near = 6;
  float Far = 60000;

  [[nodiscard]] glm::mat4 View() const;
  /// `aspect` is the picture's width over its height.
  [[nodiscard]] glm::mat4 Projection(float aspect) const;
};

struct MeshInstance {
  MeshPtr Geometry;
  glm::mat4 Transform{1};
  /// Multiplies the mesh's colours; above 1 it flashes.
  glm::vec3 Tint{1};
};

enum class SpriteForm { Puff, Chip, Star, Ring };

/// A particle as it is drawn: a flat form that faces the camera.
struct Sprite {
  glm::vec3 Position{0};
  float Radius = 1;
  glm::vec4 Color{1};
  /// In radians.
  float Angle = 0;
  SpriteForm Form = SpriteForm::Puff;
  bool Glows = false;
};

/// Everything that one 3D picture shows.
struct Scene {
  SceneCamera Camera;
  Atmosphere Sky;
  /// Shadows fall within `ShadowRadius` of `ShadowFocus`, best a little ahead of what the camera follows. A
  /// smaller radius makes them crisper; they hold still as long as it does not change.
  glm::vec3 ShadowFocus{0};
  float ShadowRadius = 700;
  std::vector<MeshInstance> Instances;
  std::vector<Sprite> Sprites;
};

}  // namespace host
