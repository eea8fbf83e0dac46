#pragma once

#include <glm/mat4x4.hpp>

#include <memory>

#include "host/scene/Mesh.h"
#include "host/world/level/Piece.h"
#include "host/world/physics/Body.h"
#include "platform/RunEvents.h"

namespace host {

class ModelLibrary;
struct Level;
struct Scene;

/// A piece of a level as it is during a run.
class CoursePiece final : public platform::LevelObject {
 public:
  /// `carrier` must outlive it.
  CoursePiece(const Level& level, std::size_t index, const CoursePiece* carrier, Simulation& simulation,
              ModelLibrary& models);

  [[nodiscard]] platform::Matrix GetMatrix() const override;
  /// Only a coin can be put somewhere.
  void SetMatrix(const platform::Matrix& matrix) override;
  void Start() override { Running = true; }

  void BeginTick(float seconds);
  /// Goes on by that much game time; its carrier must have done so already.
  void Advance(float seconds);
  void Draw(Scene& scene, float blend) const;

  /// Takes the piece from where the level put it to where it is.
  [[nodiscard]] const glm::mat4& Displacement() const { return Now; }
  [[nodiscard]] glm::vec3 Center() const;
  /// Whether a body of that radius gets into the zone or to the coin on its way.
  [[nodiscard]] bool IsCrossed(const glm::vec3& from, const glm::vec3& to, float radius) const;
  [[nodiscard]] bool IsToppled() const;
  /// Null for a piece that is not solid, or gone.
  [[nodiscard]] Body* Solid() const { return Rigid.get(); }

  /// Stands a prop up again where the level put it.
  void PutBack();
  void Flash() { Glow = 1; }
  void Remove();
  [[nodiscard]] bool IsGone() const { return Gone || (Carrier != nullptr && Carrier->IsGone()); }

  const Piece& Plan;
  /// What the game keeps with a coin or a pin.
  std::unique_ptr<platform::ObjectState> State;

 private:
  [[nodiscard]] bool Holds(const glm::vec3& point, float radius) const;

  const glm::mat4& Origin;
  const CoursePiece* Carrier;
  MeshPtr Geometry;
  std::unique_ptr<Body> Rigid;
  /// As the level put it: the piece's own space, its middle, and the radius of a ball around it.
  glm::mat4 Frame;
  glm::vec3 Middle;
  float Reach = 0;
  glm::mat4 Now{1};
  glm::mat4 Before{1};
  float Clock = 0;
  float Glow = 0;
  bool Running = false;
  bool Gone = false;
};

}  // namespace host
