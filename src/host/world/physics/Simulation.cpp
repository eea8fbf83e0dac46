/*
 * Runs a Bullet world and translates between its metres and the game's units. Add stores a body's
 * tag in its user indices and derives its collision filter from the role; contacts and ray hits
 * later read the tag back from there. Step advances the world, then boils each touching pair down
 * to one Contact. Bodies have to come in through Add, or their tags and filters would mean nothing
 * to the other methods.
 */
#include "host/world/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "host/world/physics/Bullet.h"

namespace host {
namespace {

/// In metres.
constexpr float TouchingDistance = 0.02F;

constexpr int Bit(Role role) { return 1 << static_cast<int>(role); }

// Bullet lets two bodies collide only if each one's mask has the other's bit, so a change here
// must be made for both roles. Bones leave out Bone and Car: a ragdoll's limbs pass through each
// other and through the car.
constexpr int CollidesWith(Role role) {
  switch (role) {
    case Role::Scenery:
      return Bit(Role::Prop) | Bit(Role::Car) | Bit(Role::Bone);
    case Role::Deck:
      return Bit(Role::Prop) | Bit(Role::Bone);
    case Role::Road:
      return Bit(Role::Car);
    case Role::Prop:
      return ~Bit(Role::Road);
    case Role::Car:
      return Bit(Role::Scenery) | Bit(Role::Road) | Bit(Role::Prop);
    case Role::Bone:
      break;
  }
  return Bit(Role::Scenery) | Bit(Role::Deck) | Bit(Role::Prop);
}

BodyTag TagOf(const btCollisionObject& body) {
  return {static_cast<Role>(body.getUserIndex()), body.getUserIndex2()};
}

std::optional<Contact> ContactOf(const btPersistentManifold& manifold) {
  const btManifoldPoint* hardest = nullptr;
  float impulse = 0;
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    // A manifold can also keep points that are near but still apart. Those count only if they
    // carried an impulse in this step.
    if (point.getAppliedImpulse() > 0 || point.getDistance() < TouchingDistance) {
      impulse += point.getAppliedImpulse();
      if (hardest == nullptr || point.getAppliedImpulse() > hardest->getAppliedImpulse()) {
        hardest = &point;
      }
    }
  }
  if (hardest == nullptr) {
    return std::nullopt;
  }
  const btRigidBody* first = btRigidBody::upcast(manifold.getBody0());
  const btRigidBody* second = btRigidBody::upcast(manifold.getBody1());
  glm::vec3 normal = ToUnits(hardest->m_normalWorldOnB) / UnitsPerMetre;
  // Bullet's normal points from the second body to the first, so swapping the bodies must flip it
  // too. The later role in the enum goes first.
  if (TagOf(*first).Is < TagOf(*second).Is) {
    std::swap(first, second);
    normal = -normal;
  }
  const btVector3 position = hardest->getPositionWorldOnB();
  // An impulse times the inverse mass is a change of speed: 600 newton seconds on 1200 kilograms
  // are 0.5 metres a second, a Jolt of 5 units. A first body of infinite mass gets 0.
  return Contact{
      .First = TagOf(*first),
      .Second = TagOf(*second),
      .Position = ToUnits(position),
      .Normal = normal,
      .Jolt = impulse * first->getInvMass() * UnitsPerMetre,
      .SecondVelocity =
          ToUnits(second->getVelocityInLocalPoint(position - second->getCenterOfMassPosition())),
      .SecondFriction = second->getFriction(),
  };
}

}  // namespace

struct Simulation::Parts {
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
  }

  // The order matters: each part points to earlier ones, and the world, declared last, is
  // destroyed first.
  btDefaultCollisionConfiguration Configuration{SmallPools()};
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Simulation::Simulation() : Engine(std::make_unique<Parts>()) { Engine->World.setForceUpdateAllAabbs(false); }

Simulation::~Simulation() = default;

void Simulation::SetGravity(float magnitude) {
  Pull = magnitude;
  const btVector3 gravity = ToMetres(glm::vec3(0, -magnitude, 0));
  Engine->World.setGravity(gravity);
  // Bullet passes a change on only to the bodies that are awake.
  auto& bodies = Engine->World.getNonStaticRigidBodies();
  for (int index = 0; index < bodies.size(); ++index) {
    if ((bodies[index]->getFlags() & BT_DISABLE_WORLD_GRAVITY) == 0) {
      bodies[index]->setGravity(gravity);
    }
  }
}

void Simulation::Step(float seconds, std::vector<Contact>& contacts) {
  // With 0 substeps Bullet takes exactly one step of the given length, without splitting it up or
  // saving a remainder. The caller must therefore keep `seconds` small.
  Engine->World.stepSimulation(seconds, 0);
  for (int index = 0; index < Engine->Dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *Engine->Dispatcher.getManifoldByIndexInternal(index);
    // A pair at rest keeps its manifold, which would otherwise be reported again in every step.
    if (manifold.getBody0()->isActive() || manifold.getBody1()->isActive()) {
      if (const auto contact = ContactOf(manifold)) {
        contacts.push_back(*contact);
      }
    }
  }
}

// The ray passes for a car, and filters work both ways here as well. Asking for Deck or Bone would
// therefore find only scenery, since neither has Car in its mask.
std::optional<RayHit> Simulation::Cast(const glm::vec3& from, const glm::vec3& to, Role other) const {
  btCollisionWorld::ClosestRayResultCallback nearest(ToMetres(from), ToMetres(to));
  nearest.m_collisionFilterGroup = Bit(Role::Car);
  nearest.m_collisionFilterMask = Bit(Role::Scenery) | Bit(other);
  Engine->World.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
  if (!nearest.hasHit()) {
    return std::nullopt;
  }
  return RayHit{TagOf(*nearest.m_collisionObject), nearest.m_closestHitFraction,
                ToUnits(nearest.m_hitNormalWorld) / UnitsPerMetre};
}

void Simulation::Add(btRigidBody& body, BodyTag tag) {
  body.setUserIndex(static_cast<int>(tag.Is));
  body.setUserIndex2(tag.Index);
  Engine->World.addRigidBody(&body, Bit(tag.Is), CollidesWith(tag.Is));
}

btDiscreteDynamicsWorld& Simulation::Dynamics() { return Engine->World; }

}  // namespace host
