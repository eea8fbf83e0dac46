/*
 * Builds a capsule body for each bone of a posed skeleton, joins them into one figure and reads
 * the bones' matrices back from it. The constructor creates the limbs in bone order and joins each
 * to its parent at once, so a parent must have a lower index than its children. From then on the
 * simulation moves the limbs, while the methods here set velocities, aim the joint motors or hold
 * one bone at a point.
 */
#include "host/world/physics/Ragdoll.h"

#include <btBulletDynamicsCommon.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "host/scene/Placements.h"
#include "host/world/physics/Bullet.h"

namespace host {
namespace {

/// Slim limbs spin up too easily for the solver; a heavier feel keeps the joints together.
constexpr float InertiaFactor = 4;
constexpr float SpinDamping = 0.35F;
constexpr int SolverIterations = 20;
/// Of a bone's radius: the sphere that is swept ahead of it.
constexpr float SweptShare = 0.7F;
/// In newton metres for each kilogram of the bone, and radians a second.
constexpr float LivelyTorque = 40;
constexpr float LimpTorque = 0.8F;
constexpr float JointSpeed = 18;
constexpr int FirstTurnAxis = 3;

constexpr float TotalMass() {
  float mass = 0;
  for (const Bone& bone : Skeleton) {
    mass += bone.Mass;
  }
  return mass;
}

/// Bullet measures a joint's angles the other way round.
btVector3 JointAngles(const glm::vec3& degrees) {
  const glm::vec3 radians = -glm::radians(degrees);
  return {radians.x, radians.y, radians.z};
}

}  // namespace

Ragdoll::Ragdoll(Simulation& simulation, const BoneMatrices& bones, const glm::vec3& velocity)
    : Physics(simulation) {
  for (std::size_t index = 0; index < BoneCount; ++index) {
    const Bone& bone = Skeleton[index];
    Limbs.push_back(std::make_unique<Body>(
        Physics, Collider::Capsule(bone.From - bone.Joint, bone.To - bone.Joint, bone.Radius),
        BodyTag{Role::Bone, static_cast<int>(index)}, Feel{.Friction = 1, .Bounciness = 1}, bone.Mass,
        Unscaled(bones[index])));
    btRigidBody& rigid = Limbs.back()->Rigid();
    // The mass stays as it was and only the inertia grows fourfold. The world-space tensor is
    // derived from it, so it is refreshed at once.
    rigid.setMassProps(bone.Mass, rigid.getLocalInertia() * InertiaFactor);
    rigid.updateInertiaTensor();
    rigid.setDamping(0, SpinDamping);
    rigid.setActivationState(DISABLE_DEACTIVATION);
    rigid.setCcdSweptSphereRadius(SweptShare * bone.Radius / UnitsPerMetre);
    // Bullet sweeps the sphere only in steps where the bone moves farther than this; ordinary
    // contacts do for the slower ones.
    rigid.setCcdMotionThreshold(SweptShare * bone.Radius / UnitsPerMetre);
    if (bone.Parent >= 0) {
      Join(index);
    }
  }
  Throw(velocity);
}

// Bullet holds bare pointers to the constraints, and these refer to the limbs, so they must leave
// the world before any member is destroyed.
Ragdoll::~Ragdoll() {
  for (const auto& joint : Joints) {
    Physics.Dynamics().removeConstraint(joint.get());
  }
  if (Nail) {
    Physics.Dynamics().removeConstraint(Nail.get());
  }
}

void Ragdoll::Join(std::size_t index) {
  const Bone& bone = Skeleton[index];
  const auto parent = static_cast<std::size_t>(bone.Parent);
  // Both frames sit at the child's joint, but each keeps the axes of its own limb. The angle
  // between them is thus the pose the bones arrive in, which the joint does not mistake for zero.
  const auto pivotIn = [&](std::size_t limb) {
    const glm::mat4 pivot = glm::translate(Limbs[limb]->Placement(), bone.Joint - Skeleton[limb].Joint);
    return Limbs[limb]->Rigid().getWorldTransform().inverseTimes(ToMetres(pivot));
  };
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(Limbs[parent]->Rigid(), Limbs[index]->Rigid(),
                                                                pivotIn(parent), pivotIn(index));
  // Negating swaps the ends of a range: -10 to 90 degrees becomes -90 to 10, so the lower limit
  // comes from MaxAngles. The linear limits stay at Bullet's default of zero, which holds the
  // pivots together.
  joint->setAngularLowerLimit(JointAngles(bone.MaxAngles));
  joint->setAngularUpperLimit(JointAngles(bone.MinAngles));
  joint->setOverrideNumSolverIterations(SolverIterations);
  for (int axis = 0; axis < 3; ++axis) {
    joint->setParam(BT_CONSTRAINT_STOP_ERP, 0.5F, axis);
    joint->enableMotor(FirstTurnAxis + axis, bone.MinAngles[axis] < bone.MaxAngles[axis]);
  }
  Physics.Dynamics().addConstraint(joint.get());
  Joints.push_back(std::move(joint));
}

BoneMatrices Ragdoll::Bones() const {
  BoneMatrices bones;
  for (std::size_t index = 0; index < BoneCount; ++index) {
    bones[index] = Limbs[index]->Placement();
  }
  return bones;
}

glm::vec3 Ragdoll::Position() const {
  glm::vec3 sum{0};
  for (std::size_t index = 0; index < BoneCount; ++index) {
    sum += Limbs[index]->Center() * Skeleton[index].Mass;
  }
  return sum / TotalMass();
}

glm::vec3 Ragdoll::Velocity() const {
  glm::vec3 sum{0};
  for (std::size_t index = 0; index < BoneCount; ++index) {
    sum += Limbs[index]->Velocity() * Skeleton[index].Mass;
  }
  return sum / TotalMass();
}

void Ragdoll::Push(const glm::vec3& change) {
  for (const auto& limb : Limbs) {
    limb->SetVelocity(limb->Velocity() + change);
  }
}

void Ragdoll::Throw(const glm::vec3& velocity) {
  for (const auto& limb : Limbs) {
    limb->SetVelocity(velocity);
    limb->SetSpin(glm::vec3(0));
  }
}

void Ragdoll::Tumble(const glm::vec3& spin) {
  const glm::vec3 center = Position();
  for (const auto& limb : Limbs) {
    // Spin alone would turn each limb about its own centre, so it also gets the velocity that its
    // place in one rigid, turning body would have.
    limb->SetVelocity(limb->Velocity() + glm::cross(spin, limb->Center() - center));
    limb->SetSpin(limb->Spin() + spin);
  }
}

// At a strength of 0 the servo is off and the target speed is 0, so the motor merely resists
// turning, with 0.8 newton metres a kilogram. At 1 it drives towards the pose at up to 18 radians
// a second with up to 40.8. The root has no joint, hence the index less one.
void Ragdoll::StrikePose(const Pose& pose, float strength) {
  for (std::size_t index = 1; index < BoneCount; ++index) {
    const Bone& bone = Skeleton[index];
    auto& joint = *Joints[index - 1];
    const btVector3 angles = JointAngles(glm::clamp(pose.Angles[index], bone.MinAngles, bone.MaxAngles));
    for (int axis = 0; axis < 3; ++axis) {
      joint.setServo(FirstTurnAxis + axis, strength > 0);
      joint.setServoTarget(FirstTurnAxis + axis, angles[axis]);
      joint.setTargetVelocity(FirstTurnAxis + axis, JointSpeed * strength);
      joint.setMaxMotorForce(FirstTurnAxis + axis, bone.Mass * (LimpTorque + LivelyTorque * strength));
    }
  }
}

// The first call chooses the bone; later ones ignore `bone` and only move the point.
void Ragdoll::Pin(std::size_t bone, const glm::vec3& point) {
  if (!Nail) {
    Nail = std::make_unique<btPoint2PointConstraint>(Limbs[bone]->Rigid(), btVector3(0, 0, 0));
    Physics.Dynamics().addConstraint(Nail.get());
  }
  Nail->setPivotB(ToMetres(point));
}

}  // namespace host
