/*
 * Builds a planned piece's mesh and rigid body, then tracks how far it has been moved from where
 * the level put it. That displacement, `Now`, starts as the identity; `Advance` takes it from the
 * physics body, the carrier or the mover's path, and `Draw` blends it with the value saved by
 * `BeginTick`. The crossing and toppling tests work on the same displacement, so they agree with
 * what is simulated.
 */
#include "host/world/run/CoursePiece.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "host/scene/ModelLibrary.h"
#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/world/level/Coin.h"
#include "host/world/level/Level.h"

namespace host {
namespace {

constexpr float CoinReach = 24;
/// A coin that is nearer to the camera shrinks, so as not to fill the picture.
constexpr float CoinShyness = 90;
/// The cosine of the tilt, and the share of its size, by which a prop counts as knocked over or away.
constexpr float ToppleTilt = 0.85F;
constexpr float ToppleShift = 0.8F;
// Per second: a flash of 1 is gone after 0.4 seconds.
constexpr float GlowFade = 2.5F;
/// A piece that moves further than this in a tick has jumped.
constexpr float LongestGlide = 80;

bool HasSolids(const Shapes& shapes) {
  return std::ranges::any_of(shapes, [](const Shape& shape) { return !shape.Pieces.empty(); });
}

// The clamp keeps the nearest point between the two ends. Where both ends coincide, the lower
// bound avoids a division by zero and the result is the distance to `from`.
float DistanceToWay(const glm::vec3& point, const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 way = to - from;
  const float share = glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-6F);
  return glm::distance(point, from + way * std::clamp(share, 0.F, 1.F));
}

}  // namespace

// `Plan` and `Origin` refer into the level, which must therefore outlive the piece.
CoursePiece::CoursePiece(const Level& level, std::size_t index, const CoursePiece* carrier,
                         Simulation& simulation, ModelLibrary& models)
    : Plan(level.Pieces[index]), Origin(level.Origin), Carrier(carrier), Frame(Plan.Frame), Middle(Frame[3]) {
  if (Plan.Kind == PieceKind::Coin) {
    Frame = CoinFrame(Plan);
    Reach = CoinReach * glm::length(Frame[1]);
    Geometry = CoinMesh(models, Plan);
  } else if (!Plan.Body.empty()) {
    Geometry = BuildMesh(Plan.Body);
    Middle = Geometry->Extent.Center();
    Reach = Geometry->Extent.Radius();
  }

  if (Plan.Kind == PieceKind::Zone) {
    Middle = Frame[3];
    // Half the sum of the axes is never less than the half diagonal: sides of 10, 20 and 30 give
    // 30, where about 18.7 would do.
    Reach = (glm::length(Frame[0]) + glm::length(Frame[1]) + glm::length(Frame[2])) / 2;
  } else if (Plan.Kind != PieceKind::Coin && HasSolids(Plan.Body)) {
    const bool loose = Plan.Kind == PieceKind::Prop;
    Rigid = std::make_unique<Body>(simulation, Collider::Of(Plan.Body, Middle),
                                   BodyTag{loose ? Role::Prop : Role::Scenery, static_cast<int>(index)},
                                   Plan.Surface, loose ? Plan.Mass : 0);
    if (loose) {
      Rigid->Rigid().setDamping(Plan.Floats ? 0.2F : 0.03F, 0.25F);
      Rigid->Sleep();
    } else if (Plan.Kind == PieceKind::Mover || Carrier != nullptr) {
      Rigid->MakeKinematic();
    }
    if (Plan.Floats) {
      Rigid->IgnoreGravity();
    }
  }
  // Gives a carried or moving piece its starting place, and the copy keeps the first frame from
  // blending towards it.
  Advance(0);
  Before = Now;
}

platform::Matrix CoursePiece::GetMatrix() const { return platform::Matrix(Origin * Now * Frame); }

// Undoes the product in `GetMatrix` to get the coin's frame back.
void CoursePiece::SetMatrix(const platform::Matrix& matrix) {
  if (Plan.Kind != PieceKind::Coin) {
    return;
  }
  // Only the turn is taken from a coin that rides: rounding would make it drift off its carrier.
  Frame = glm::inverse(Origin * Now) * glm::mat4(matrix);
  // A free coin's middle follows it, so that `IsCrossed` looks for it at the new place.
  if (Carrier == nullptr) {
    Middle = Frame[3];
  }
  Frame[3] = glm::vec4(Middle, 1);
}

void CoursePiece::BeginTick(float seconds) {
  Before = Now;
  Glow = std::max(Glow - GlowFade * seconds, 0.F);
}

void CoursePiece::Advance(float seconds) {
  if (IsGone()) {
    // `Remove` drops just the piece's own body; what rides on it loses its body here.
    Rigid.reset();
  } else if (Plan.Kind == PieceKind::Prop) {
    if (Rigid->IsAwake()) {
      Now = Rigid->Placement();
    }
  } else if (Plan.Kind == PieceKind::Mover || Carrier != nullptr) {
    // The carrier's displacement comes first, so a mover's path is relative to what carries it.
    Now = Carrier != nullptr ? Carrier->Now : glm::mat4(1);
    if (Plan.Kind == PieceKind::Mover) {
      Clock += Running ? seconds : 0;
      Now *= Plan.Moves.After(Clock, Frame);
    }
    if (Rigid) {
      Rigid->Place(Now);
    }
  }
}

void CoursePiece::Draw(Scene& scene, float blend) const {
  if (!Geometry || IsGone()) {
    return;
  }
  const bool jumped = glm::distance(Moved(Before, Middle), Center()) > LongestGlide;
  glm::mat4 placement = jumped ? Now : Between(Before, Now, blend);
  if (Plan.Kind == PieceKind::Coin) {
    const float distance = glm::distance(Center(), scene.Camera.Position);
    // At a distance of 45 a coin has half its size; from 18 inwards it stays at a fifth.
    placement = glm::scale(placement * Frame, glm::vec3(std::clamp(distance / CoinShyness, 0.2F, 1.F)));
  }
  scene.Instances.push_back({Geometry, placement, glm::vec3(1 + Glow * 0.8F)});
}

glm::vec3 CoursePiece::Center() const { return Moved(Now, Middle); }

bool CoursePiece::IsCrossed(const glm::vec3& from, const glm::vec3& to, float radius) const {
  if (DistanceToWay(Center(), from, to) > Reach + radius) {
    return false;
  }
  if (Plan.Kind == PieceKind::Coin) {
    return true;
  }
  // A way of 12 with a radius of 5 takes three samples, the last at `to`. Where both ends
  // coincide, one sample remains.
  const float steps = std::clamp(std::ceil(glm::distance(from, to) / radius), 1.F, 32.F);
  for (float step = 1; step <= steps; ++step) {
    if (Holds(glm::mix(from, to, step / steps), radius)) {
      return true;
    }
  }
  return false;
}

bool CoursePiece::Holds(const glm::vec3& point, float radius) const {
  const glm::vec3 size{glm::length(Frame[0]), glm::length(Frame[1]), glm::length(Frame[2])};
  // The zone spans half a unit either side in its own space. An axis of 20 and a radius of 5 give
  // a limit of 0.75, which is 15 units from the middle.
  const glm::vec3 off = glm::abs(Moved(glm::inverse(Now * Frame), point)) / (0.5F + radius / size);
  switch (Plan.Form) {
    case ZoneForm::Ball:
      return glm::length(off) <= 1;
    case ZoneForm::Disc:
      return std::hypot(off.x, off.z) <= 1 && off.y <= 1;
    case ZoneForm::Box:
      break;
  }
  return std::max({off.x, off.y, off.z}) <= 1;
}

bool CoursePiece::IsToppled() const {
  return Now[1].y < ToppleTilt || glm::distance(Center(), Middle) > Reach * ToppleShift;
}

// `Before` is reset too, so the prop does not glide back. One that was removed has no body left
// and stays gone.
void CoursePiece::PutBack() {
  if (Plan.Kind == PieceKind::Prop && Rigid && Carrier == nullptr) {
    Now = Before = glm::mat4(1);
    Rigid->Place(Now);
    Rigid->Sleep();
  }
}

void CoursePiece::Remove() {
  Gone = true;
  Rigid.reset();
}

}  // namespace host
