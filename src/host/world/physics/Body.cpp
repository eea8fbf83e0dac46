/*
 * Wraps Bullet's shapes and rigid bodies, converting between the game's units and metres on the
 * way in and out. A Collider owns its shapes and remembers where their origin lies in the space
 * that they were described in. Body applies that offset whenever it hands a placement to Bullet
 * and undoes it when reading one back. A Body joins the simulation on construction and leaves it
 * on destruction, so the Simulation must outlive it.
 */
#include "host/world/physics/Body.h"

#include <btBulletDynamicsCommon.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <utility>

#include "host/scene/Bounds.h"
#include "host/scene/Placements.h"
#include "host/world/level/Runway.h"
#include "host/world/physics/Bullet.h"

namespace host {
namespace {

/// In metres.
constexpr float HullMargin = 0.02F;
constexpr float LongestStride = 2;
/// The road reaches under the rails, so that a wheel against one still has ground.
constexpr float RoadShoulder = 6;

glm::mat4 Translation(const glm::vec3& offset) { return glm::translate(glm::mat4(1), offset); }

}  // namespace

// Defined here because the owning pointers need Bullet's complete types, which the header only
// declares.
Collider::Collider() = default;
Collider::Collider(Collider&&) noexcept = default;
Collider::~Collider() = default;

Collider Collider::Of(const ConvexPiece& piece) {
  Collider collider;
  if (piece.Box) {
    // Bullet's transforms carry no scale, so it is taken off the placement.
    collider.Origin = Unscaled(piece.Box->Placement);
    collider.Parts.push_back(std::make_unique<btBoxShape>(ToMetres(piece.Box->HalfSize)));
    return collider;
  }
  Bounds extent;
  for (const auto& point : piece.Points) {
    extent.Add(point);
  }
  auto hull = std::make_unique<btConvexHullShape>();
  for (const auto& point : piece.Points) {
    // The points are set around the middle of their bounds, because Bullet takes a shape's origin
    // as the centre of mass. Points from x = 100 to 140 become -20 to 20, with Origin at 120. The
    // false puts off the bounds until recalcLocalAabb, once the margin is set.
    hull->addPoint(ToMetres(point - extent.Center()), false);
  }
  hull->setMargin(HullMargin);
  hull->recalcLocalAabb();
  collider.Origin = Translation(extent.Center());
  collider.Parts.push_back(std::move(hull));
  return collider;
}

Collider Collider::Of(const Shapes& shapes, const glm::vec3& origin) {
  Collider collider;
  collider.Origin = Translation(origin);
  auto whole = std::make_unique<btCompoundShape>();
  btCompoundShape& compound = *whole;
  // The compound must be the first part, since Root returns that one.
  collider.Parts.push_back(std::move(whole));
  for (const auto& shape : shapes) {
    for (const auto& piece : shape.Pieces) {
      Collider part = Of(piece);
      compound.addChildShape(ToMetres(Translation(-origin) * part.Origin), &part.Root());
      // The compound only points to its children, so they are kept here as well. Moving the owner
      // leaves the shape at its address, and a single piece has just one part.
      collider.Parts.push_back(std::move(part.Parts.front()));
    }
  }
  return collider;
}

Collider Collider::Floor(float height) {
  Collider collider;
  collider.Parts.push_back(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), height / UnitsPerMetre));
  return collider;
}

Collider Collider::Road(const Runway& runway) {
  Collider collider;
  collider.Triangles = std::make_unique<btTriangleMesh>();
  const auto edge = [](const Runway::Station& at, float side) {
    return ToMetres(glm::vec3(side * (at.HalfWidth + RoadShoulder), at.Y, at.Z));
  };
  for (std::size_t index = 0; index + 1 < runway.Stations.size(); ++index) {
    const auto& from = runway.Stations[index];
    const auto& to = runway.Stations[index + 1];
    // A gap gets no triangles, so there is nothing to drive on.
    if (!from.Gap) {
      collider.Triangles->addTriangle(edge(from, 1), edge(from, -1), edge(to, -1));
      collider.Triangles->addTriangle(edge(from, 1), edge(to, -1), edge(to, 1));
    }
  }
  // Built last, because the constructor sorts the triangles into its tree. The shape goes on
  // referring to the mesh, which the collider therefore keeps as well.
  collider.Parts.push_back(std::make_unique<btBvhTriangleMeshShape>(collider.Triangles.get(), true));
  return collider;
}

Collider Collider::Capsule(const glm::vec3& from, const glm::vec3& to, float radius) {
  const btVector3 axis = ToMetres(to - from);
  Collider collider;
  // Bullet's capsule stands along y, so the origin turns y onto the axis. The two points must
  // differ, or there is no direction to normalize.
  collider.Origin =
      ToUnits(btTransform(shortestArcQuat({0, 1, 0}, axis.normalized()), ToMetres((from + to) / 2.F)));
  // The length is that between the centres of the round ends: points 100 apart with a radius of 10
  // make a capsule 120 long.
  collider.Parts.push_back(std::make_unique<btCapsuleShape>(radius / UnitsPerMetre, axis.length()));
  return collider;
}

// Form is declared before FromOrigin and so is ready for it; the parameter has been moved from by
// then.
Body::Body(Simulation& simulation, Collider collider, BodyTag tag, const Feel& feel, float mass,
           const glm::mat4& placement)
    : Physics(simulation), Form(std::move(collider)), Tag(tag), FromOrigin(glm::inverse(Form.Placement())) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &Form.Root());
  // Bullet treats a body of zero mass as static, and its inertia stays zero.
  if (mass > 0) {
    Form.Root().calculateLocalInertia(mass, info.m_localInertia);
  }
  info.m_startWorldTransform = ToMetres(placement * Form.Placement());
  info.m_friction = feel.Friction;
  info.m_restitution = feel.Bounciness;
  Native = std::make_unique<btRigidBody>(info);
  Physics.Add(*Native, Tag);
}

Body::~Body() { Physics.Dynamics().removeRigidBody(Native.get()); }

// If a hull's origin is at x = 120 and the body has moved by 5, Bullet holds 125 and this gives
// back 5.
glm::mat4 Body::Placement() const { return ToUnits(Native->getWorldTransform()) * FromOrigin; }

void Body::Place(const glm::mat4& placement) {
  const btTransform transform = ToMetres(placement * Form.Placement());
  if (Native->isKinematicObject()) {
    // Bullet takes the speed from the last placement, so a jump back to the start of a path must not count.
    if (transform.getOrigin().distance(Native->getCenterOfMassPosition()) > LongestStride) {
      Native->setInterpolationWorldTransform(transform);
    }
    Native->setWorldTransform(transform);
  } else {
    // Also brings along Bullet's interpolation transform and the inertia in world space, but
    // leaves the velocity as it was.
    Native->setCenterOfMassTransform(transform);
  }
}

glm::vec3 Body::Center() const { return ToUnits(Native->getCenterOfMassPosition()); }

glm::vec3 Body::Velocity() const { return ToUnits(Native->getLinearVelocity()); }

void Body::SetVelocity(const glm::vec3& velocity) {
  Native->setLinearVelocity(ToMetres(velocity));
  Native->activate();
}

// ToUnits scales as for a length, which radians are not, so the factor is divided out again.
// SetSpin does the reverse.
glm::vec3 Body::Spin() const { return ToUnits(Native->getAngularVelocity()) / UnitsPerMetre; }

void Body::SetSpin(const glm::vec3& spin) { Native->setAngularVelocity(ToMetres(spin) * UnitsPerMetre); }

void Body::MakeKinematic() {
  // Bullet files a body by its flags when it is added, so it is taken out before they change and
  // added again afterwards.
  Physics.Dynamics().removeRigidBody(Native.get());
  Native->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  Physics.Add(*Native, Tag);
  // A kinematic body that fell asleep would no longer carry its movement over to what it touches.
  Native->forceActivationState(DISABLE_DEACTIVATION);
}

void Body::Sleep() {
  // Must come before the state is forced, because SetVelocity wakes the body.
  SetVelocity(glm::vec3(0));
  SetSpin(glm::vec3(0));
  Native->forceActivationState(ISLAND_SLEEPING);
  // Bullet may skip the bounds of sleeping bodies, so they are brought up to date here in case the
  // body has just been placed.
  Physics.Dynamics().updateSingleAabb(Native.get());
}

bool Body::IsAwake() const { return Native->isActive(); }

void Body::IgnoreGravity() {
  // The flag keeps the world from handing its gravity to the body again; the zero clears what it
  // already has.
  Native->setFlags(Native->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  Native->setGravity({0, 0, 0});
}

}  // namespace host
