#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "host/scene/Shape.h"
#include "host/world/level/Piece.h"
#include "host/world/physics/Simulation.h"

class btCollisionShape;
class btTriangleMesh;

namespace host {

struct Runway;

/// A collision shape with all that it refers to.
class Collider {
 public:
  /// The solid ones of `shapes`, around `origin`.
  [[nodiscard]] static Collider Of(const Shapes& shapes, const glm::vec3& origin);
  /// One convex piece, around `Placement()`.
  [[nodiscard]] static Collider Of(const ConvexPiece& piece);
  [[nodiscard]] static Collider Floor(float height);
  [[nodiscard]] static Collider Road(const Runway& runway);
  [[nodiscard]] static Collider Capsule(const glm::vec3& from, const glm::vec3& to, float radius);

  Collider(Collider&&) noexcept;
  ~Collider();

  [[nodiscard]] btCollisionShape& Root() const { return *Parts.front(); }
  /// Where the shape's own origin lies in the space that it was described in.
  [[nodiscard]] const glm::mat4& Placement() const { return Origin; }

 private:
  Collider();

  std::unique_ptr<btTriangleMesh> Triangles;
  std::vector<std::unique_ptr<btCollisionShape>> Parts;
  glm::mat4 Origin{1};
};

/// A rigid body that is in the simulation for as long as it lives. Its placement is that of the space in
/// which its collider was described, so a piece of a level starts out at the identity.
class Body {
 public:
  /// Without a mass it stands fast.
  Body(Simulation& simulation, Collider collider, BodyTag tag, const Feel& feel, float mass = 0,
       const glm::mat4& placement = glm::mat4(1));
  ~Body();

  [[nodiscard]] glm::mat4 Placement() const;
  void Place(const glm::mat4& placement);
  [[nodiscard]] glm::vec3 Center() const;
  [[nodiscard]] glm::vec3 Velocity() const;
  /// Wakes the body.
  void SetVelocity(const glm::vec3& velocity);
  /// In radians a second.
  [[nodiscard]] glm::vec3 Spin() const;
  void SetSpin(const glm::vec3& spin);

  /// From now on it goes only where `Place` puts it, and shoves what is in its way.
  void MakeKinematic();
  /// Leaves it where it is until something comes near.
  void Sleep();
  [[nodiscard]] bool IsAwake() const;
  void IgnoreGravity();

  [[nodiscard]] btRigidBody& Rigid() const { return *Native; }

 private:
  Simulation& Physics;
  Collider Form;
  BodyTag Tag;
  glm::mat4 FromOrigin;
  std::unique_ptr<btRigidBody> Native;
};

}  // namespace host
