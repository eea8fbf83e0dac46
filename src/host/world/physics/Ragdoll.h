#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "host/scene/Skeleton.h"
#include "host/world/physics/Body.h"

class btGeneric6DofSpring2Constraint;
class btPoint2PointConstraint;

namespace host {

/// The thrown driver: a capsule for each bone, jointed within the skeleton's limits.
class Ragdoll {
 public:
  Ragdoll(Simulation& simulation, const BoneMatrices& bones, const glm::vec3& velocity);
  ~Ragdoll();

  [[nodiscard]] BoneMatrices Bones() const;
  /// Of the centre of mass.
  [[nodiscard]] glm::vec3 Position() const;
  [[nodiscard]] glm::vec3 Velocity() const;

  /// Changes the velocity of every bone alike.
  void Push(const glm::vec3& change);
  /// Gives every bone that velocity, whatever it had.
  void Throw(const glm::vec3& velocity);
  /// Adds a turn of the whole body, in radians a second.
  void Tumble(const glm::vec3& spin);
  /// Has the joints strive for a pose; a `strength` of 0 leaves them limp and 1 is lively.
  void StrikePose(const Pose& pose, float strength);

  /// Hangs the driver by a bone from a point, which later calls move.
  void Pin(std::size_t bone, const glm::vec3& point);
  [[nodiscard]] glm::vec3 CenterOf(std::size_t bone) const { return Limbs[bone]->Center(); }

 private:
  void Join(std::size_t index);

  Simulation& Physics;
  std::vector<std::unique_ptr<Body>> Limbs;
  /// For each bone but the root.
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> Joints;
  std::unique_ptr<btPoint2PointConstraint> Nail;
};

}  // namespace host
