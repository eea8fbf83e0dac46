/*
 * Follows the driver from the seat to his rest. Until Launch his bones are worked out from the
 * car; Launch builds a ragdoll in that pose and gives the car up. From then on BeginTick steers,
 * pins or jumps before the physics runs, and EndTick reads the doll back, brakes it and collects
 * the hits. Doll and Held together tell his state: a doll without a hold is free, a doll with one
 * is stuck to a piece, and a hold without a doll means that he was swallowed.
 */
#include "host/world/run/RunDriver.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

#include "host/scene/DriverModel.h"
#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/world/Measures.h"
#include "host/world/level/Level.h"
#include "host/world/run/CoursePiece.h"
#include "host/world/run/FlightPose.h"
#include "host/world/run/RunCar.h"
#include "host/world/run/Show.h"
#include "platform/LevelSession.h"

namespace host {
namespace {

constexpr std::size_t HeadBone = 2;
/// A car slower than this throws the way it points, a faster one the way it goes.
constexpr float CoastingSpeed = 60;
constexpr float MaxElevation = 1.4F;
/// In radians a second.
constexpr float Somersault = 3.2F;

/// Under the usual gravity. Under another, a jump is scaled so that it rises as high.
constexpr float JumpSpeed = 190;
constexpr float JumpPushAhead = 20;
/// The key that threw him may still be bouncing.
constexpr int TicksBeforeJump = 6;

constexpr float SwallowRate = 9;

}  // namespace

RunDriver::RunDriver(const DriverModel& model, RunCar& car, const Level& level, Simulation& simulation,
                     Show& show, const StageServices& services)
    : Model(model),
      Car(car),
      Plan(level),
      Physics(simulation),
      Effects(show),
      Services(services),
      Wind(services.Sounds.Loop("Audio/Wind.wav")) {}

BoneMatrices RunDriver::SeatedAt(const glm::mat4& car) const {
  return PlaceBones(SeatedPose(), car * Car.Seat());
}

glm::vec3 RunDriver::ThrowVelocity(float degrees) const {
  const glm::vec3 nose = Car.Placement()[2];
  const glm::vec3 velocity = Car.Velocity();
  const bool coasts = glm::dot(velocity, nose) > CoastingSpeed;
  const glm::vec3 way = coasts ? glm::normalize(velocity) : nose;
  const float speed = coasts ? glm::length(velocity) : std::max(glm::dot(velocity, nose), 0.F);
  const float elevation = std::asin(std::clamp(way.y, -1.F, 1.F)) + glm::radians(degrees);
  return Direction(YawOf(way), std::min(elevation, MaxElevation)) * (speed + LaunchPush);
}

void RunDriver::Launch(double degrees) {
  // Comes before the check, so that a launch which is turned down still ends slow motion.
  Services.Physics.SetTimeScale(1);
  if (Thrown || Killed) {
    return;
  }
  const glm::vec3 velocity = ThrowVelocity(static_cast<float>(degrees));
  // The level heading of the throw. It stays as it is for the whole flight, and steering, jumps
  // and spins all go by it.
  Forward = Direction(YawOf(velocity), 0);
  Doll = std::make_unique<Ragdoll>(Physics, PlaceBones(SeatedPose(), Unscaled(Car.Placement() * Car.Seat())),
                                   velocity);
  Doll->Tumble(glm::cross(Up, Forward) * Somersault + Forward * 0.5F);
  // Gives the first blend two real poses; before this, both are still empty.
  Now = Before = Doll->Bones();
  PositionNow = PositionBefore = Doll->Position();
  Thrown = true;
  Car.Abandon();
  Services.Sounds.Play("Audio/Eject.wav");
  Effects.Emit(fx::Smoke, {PositionNow, Up, Car.Velocity() * 0.8F, 0.7F});
}

void RunDriver::Kill() {
  Killed = true;
  Car.Abandon();
}

platform::Matrix RunDriver::BoneMatrix(std::string_view bone) const {
  // A name that FindBone does not know gets the first bone.
  return platform::Matrix(Plan.Origin *
                          (Thrown ? Now : SeatedAt(Car.Placement()))[FindBone(bone).value_or(0)]);
}

void RunDriver::PlaySound(std::string_view pattern) { Services.Sounds.Play("Audio/" + std::string(pattern)); }

void RunDriver::BeginTick(const Controls& controls, bool jump, float seconds, float step) {
  Steering.ReadKeys(controls, Thrown);
  if (!Thrown) {
    return;
  }
  ++FlightTicks;
  // Has to happen before the physics moves him, since Update blends from here to what EndTick
  // reads.
  Before = Now;
  PositionBefore = PositionNow;
  Push(Steering.Spend(!Killed && IsFree(), Forward, seconds, step));
  if (!Doll) {
    return;
  }
  if (Held) {
    // The hold is stored relative to the piece at its original place, so moving it by the current
    // displacement carries him along with a moving piece.
    Doll->Pin(Held->Bone, Moved(Held->By->Displacement(), Held->Point));
  } else if (jump && !Killed && Jumps > 0 && FlightTicks > TicksBeforeJump) {
    Jump();
  }
  Doll->StrikePose(FlightPose(static_cast<float>(FlightTicks) / TicksPerSecond), Landed || Killed ? 0 : 1);
  // Taken after steering and jumping but before the step, so it is the speed he brings into a
  // collision, not the one he leaves with.
  Approach = Doll->Velocity();
}

void RunDriver::Jump() {
  --Jumps;
  // The height of a jump is the speed squared over twice the gravity, so under a quarter of the
  // usual gravity half the speed, 95, rises as high. The floor of 1 keeps the root valid and the
  // jump above zero.
  const float scale = std::sqrt(std::max(Physics.Gravity(), 1.F) / UsualGravity);
  const glm::vec3 velocity = Doll->Velocity();
  // A fall is cancelled before the jump is added: -300 becomes 190 under usual gravity, while a
  // climb of 50 becomes 240.
  Fling(glm::vec3(velocity.x, std::max(velocity.y, 0.F) + JumpSpeed * scale, velocity.z) +
        Forward * JumpPushAhead * scale);
  Services.Sounds.Play("Audio/Jump.wav");
  Effects.Emit(fx::Smoke, {PositionNow, -Up, velocity * 0.8F, 0.8F});
}

std::vector<BodyHit> RunDriver::EndTick(std::span<const Contact> contacts, float seconds, float step) {
  if (!Thrown) {
    return {};
  }
  if (Doll) {
    Now = Doll->Bones();
    PositionNow = Doll->Position();
  } else if (Held) {
    Shrink(seconds);
  }
  // Without the doll his velocity reads as zero and his last position stays. A driver who is held
  // is not lost this way.
  if (IsFree() && PositionNow.y < Plan.Abyss()) {
    Doll.reset();
  }
  Settle(contacts, seconds, step);
  return TakeHits(contacts);
}

void RunDriver::Shrink(float seconds) {
  const float share = Ease(SwallowRate, seconds);
  const glm::vec3 from = PositionNow;
  PositionNow = glm::mix(from, Held->By->Center(), share);
  // Scales the bones about the old position and then moves them to the new one. With a share of
  // 0.2 he comes a fifth of the way closer and shrinks to 0.9 of his size, tick after tick.
  const glm::mat4 change =
      glm::translate(glm::scale(glm::translate(glm::mat4(1), PositionNow), glm::vec3(1 - share / 2)), -from);
  for (glm::mat4& bone : Now) {
    bone = change * bone;
  }
}

std::vector<BodyHit> RunDriver::TakeHits(std::span<const Contact> contacts) {
  auto [hits, hardest, worst, hurts] =
      Blows.Take(contacts, FlightTicks, Held ? std::optional(Held->Since) : std::nullopt);
  if (!hits.empty()) {
    Landed = Landed || hurts;
    Services.Sounds.Play("Audio/Thump*.wav", 0.35F + 0.65F * worst, 1.15F - 0.25F * worst);
    Effects.Emit(fx::Dust, {hardest->Position, hardest->Normal, Velocity() * 0.25F, 0.6F + worst});
    if (worst > 0.7F) {
      Effects.Emit(fx::Sparks, {hardest->Position, hardest->Normal});
    }
  }
  // The thumps and dust of a killed driver still play, but his hits are not reported.
  return Killed ? std::vector<BodyHit>() : std::move(hits);
}

void RunDriver::Settle(std::span<const Contact> contacts, float seconds, float step) {
  // Goes first, because the braking and the timer both work from the touches noted here.
  Rest.NoteTouches(contacts, FlightTicks);
  const glm::vec3 velocity = Velocity();
  if (const auto braking = Rest.Braking(velocity, Physics.Gravity(), step)) {
    Push(*braking);
  }
  // One still tick is enough to count as landed, well before the stop timer is full.
  if (Rest.RunTimer(velocity, Held.has_value(), seconds)) {
    Landed = true;
  }
}

void RunDriver::Push(const glm::vec3& change) {
  if (IsFree()) {
    Doll->Push(change);
  }
}

void RunDriver::Fling(const glm::vec3& velocity) {
  if (IsFree()) {
    Doll->Throw(velocity);
    Doll->Tumble(glm::cross(Up, Forward) * Somersault * 1.6F);
    Landed = false;
    // Makes Rest forget the last touch and ignore new ones for a few ticks, or the ground he
    // leaves would brake him.
    Rest.TakeOff(FlightTicks);
  }
}

void RunDriver::Stir() {
  Rest.Stir(FlightTicks);
  Blows.CountLightOnes();
}

void RunDriver::Stick(const CoursePiece& piece, std::size_t bone) {
  if (IsFree()) {
    Doll->Throw(glm::vec3(0));
    // With the piece moved 10 along x and the bone at 50, the stored point is 40; once the piece
    // has moved 25, BeginTick pins the bone at 65. The piece is kept by pointer and has to outlive
    // the hold, which is never released.
    Held = {&piece, bone, Moved(glm::inverse(piece.Displacement()), Doll->CenterOf(bone)), FlightTicks};
  }
}

void RunDriver::Swallow(const CoursePiece& piece) {
  if (IsFree()) {
    Doll.reset();
    Held = {&piece, 0, {}, FlightTicks};
  }
}

void RunDriver::Update(float blend, bool paused) {
  if (!Thrown) {
    // Uses the car's blended placement, so the car has to be updated first or he lags a frame
    // behind his seat.
    ShownBones = SeatedAt(Car.ShownPlacement());
    return;
  }
  for (std::size_t bone = 0; bone < BoneCount; ++bone) {
    ShownBones[bone] = Between(Before[bone], Now[bone], blend);
  }
  Shown = glm::mix(PositionBefore, PositionNow, blend);
  const float rush = std::min(glm::length(Velocity()) / Vehicle::TopBoostSpeed, 1.F);
  Wind.Set(paused || Killed ? 0 : rush * 0.7F, 0.7F + rush * 0.6F);
}

glm::vec3 RunDriver::ShownEyes() const { return Moved(ShownBones[HeadBone], {0, 4, 1}); }

void RunDriver::Draw(Scene& scene) const {
  constexpr float smallestShown = 0.05F;
  // The length of this axis is the bone's scale, so a swallowed driver vanishes once Shrink has
  // brought him down to a twentieth.
  if (glm::length(ShownBones.front()[1]) > smallestShown) {
    Model.AddTo(scene, ShownBones);
  }
}

void RunDriver::DrawAim(Scene& scene, float degrees) const {
  constexpr int dots = 9;
  constexpr float spacing = 24;
  const glm::vec3 velocity = ThrowVelocity(degrees);
  for (int dot = 1; dot <= dots; ++dot) {
    const auto place = static_cast<float>(dot);
    // Spaces the dots by time: at a speed of 240 they are 0.1 seconds apart, and gravity bends the
    // later ones down.
    const float seconds = place * spacing / glm::length(velocity);
    scene.Sprites.push_back({.Position = glm::vec3(ShownBones[HeadBone][3]) +
                                         (velocity - Up * Plan.Gravity * seconds / 2.F) * seconds,
                             .Radius = 1.2F + place * 0.35F,
                             .Color = {1, 1, 1, 1 - place / (dots + 4)}});
  }
}

}  // namespace host
