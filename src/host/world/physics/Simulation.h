#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace host {

/// What a body is to the game; it decides what the body collides with.
enum class Role {
  Scenery,
  /// The slabs of the runway, for all but the car.
  Deck,
  /// The smooth top of the runway, for the car alone.
  Road,
  Prop,
  Car,
  Bone,
};

/// Says which body a contact is about.
struct BodyTag {
  Role Is = Role::Scenery;
  /// The bone, or the level's piece; -1 for neither.
  int Index = -1;
};

/// Two bodies that touched in a step. A bone comes first, else the car, else a prop.
struct Contact {
  BodyTag First;
  BodyTag Second;
  glm::vec3 Position;
  /// A unit vector towards the first body.
  glm::vec3 Normal;
  /// By how much the contact changed the first body's speed.
  float Jolt;
  glm::vec3 SecondVelocity;
  float SecondFriction;
};

struct RayHit {
  BodyTag Body;
  /// The share of the way.
  float Fraction;
  glm::vec3 Normal;
};

/// The Bullet world of one level, spoken to in world units. Its bodies must go before it does.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void SetGravity(float magnitude);
  [[nodiscard]] float Gravity() const { return Pull; }

  /// Advances by one small step and appends the contacts of bones, the car and props.
  void Step(float seconds, std::vector<Contact>& contacts);
  /// The nearest scenery, or body of that other role, on the way.
  [[nodiscard]] std::optional<RayHit> Cast(const glm::vec3& from, const glm::vec3& to, Role other) const;

  void Add(btRigidBody& body, BodyTag tag);
  [[nodiscard]] btDiscreteDynamicsWorld& Dynamics();

 private:
  struct Parts;
  std::unique_ptr<Parts> Engine;
  float Pull = 0;
};

}  // namespace host
