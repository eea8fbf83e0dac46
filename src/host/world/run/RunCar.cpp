/*
 * Carries the car through each tick and frame. BeginTick settles which controls count, Drive hands
 * them to the chassis before a simulation step, and EndTick reads the new placement back, then
 * looks for crashes and wrecks. Update blends the last two placements into the one that Draw uses,
 * so it has to run before Draw in a frame. A value in Kept marks the car as disabled and holds its
 * velocity until it is enabled again.
 */
#include "host/world/run/RunCar.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "host/scene/CarModel.h"
#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/world/Measures.h"
#include "host/world/level/Level.h"
#include "host/world/run/Show.h"
#include "platform/EntryPoints.h"

namespace host {
namespace {

/// A car is wrecked after that many ticks in the air or on its roof; a tick on other ground counts for more.
constexpr int MaxAstray = 200;
// From zero, 14 ticks in a row on other ground wreck the car (14 * 15 = 210, over 200), against
// 201 ticks in the air.
constexpr int AstrayOffRoad = 15;
constexpr int RespawnTicks = 70;
constexpr float CrashJolt = 45;
constexpr int CrashSoundTicks = 15;
constexpr float StoppingDrag = 3.5F;
constexpr float WheelLock = 0.4F;
constexpr float SpeedPerGear = 215;
constexpr float SkidSpeed = 120;

glm::mat4 StartLine(const Level& level) { return level.Track.Placement(level.Track.StartZ()); }

}  // namespace

RunCar::RunCar(std::string name, const CarModel& model, const Level& level, Simulation& simulation,
               Show& show, const StageServices& services)
    : Name(std::move(name)),
      Model(model),
      Plan(level),
      Effects(show),
      Services(services),
      Chassis(simulation, level.Track, model.Chassis, StartLine(level)),
      Engine(services.Sounds.Loop("Audio/Engine.wav")),
      Booster(services.Sounds.Loop("Audio/Boost.wav")),
      Tyres(services.Sounds.Loop("Audio/Skid.wav")),
      Now(StartLine(level)),
      Before(Now),
      Shown(Now) {}

platform::Driver RunCar::GetDriver(int seat) const { return seat == 0 ? Occupant : platform::Driver(); }

platform::Matrix RunCar::GetMatrix() const { return platform::Matrix(Plan.Origin * Now); }

void RunCar::SetMatrix(const platform::Matrix& matrix) {
  // Only the speed is carried over: Put turns it along the new forward axis, so even a car that
  // was reversing leaves forwards.
  Put(Unscaled(glm::inverse(Plan.Origin) * glm::mat4(matrix)), glm::length(Velocity()));
}

double RunCar::Speed() const { return Kept ? 0 : glm::length(Chassis.Velocity()); }

void RunCar::SetEnabled(bool enabled) {
  if (!enabled) {
    // Velocity() returns Kept if there is one, so disabling a car twice does not lose the velocity
    // it had.
    Kept = Velocity();
  } else if (Kept) {
    Chassis.Place(Now, *std::exchange(Kept, std::nullopt));
  }
}

const glm::mat4& RunCar::Seat() const { return Model.Seat; }

void RunCar::Put(const glm::mat4& placement, float speed) {
  const glm::vec3 velocity = glm::vec3(placement[2]) * speed;
  Chassis.Place(placement, velocity);
  if (Kept) {
    Kept = velocity;
  }
  // Both ends of the blend move together, or the next frames would show the car sweeping across
  // the gap.
  Now = Before = placement;
  Astray = 0;
  Relocated = true;
}

void RunCar::Respawn() {
  // An abandoned car stays where it ended up, and a disabled one has to be enabled first.
  if (Abandoned || Kept) {
    return;
  }
  Put(StartLine(Plan), 0);
  TicksToRespawn = 0;
  ++RespawnCount;
  Services.EntryPoints.Run->HUD_Respawn(shared_from_this());
}

void RunCar::BeginTick(const Controls& controls) {
  const bool honked = Asked.Horn;
  // While wrecked or abandoned the car gets the handbrake and nothing else, whatever the player
  // presses.
  Asked = Abandoned || TicksToRespawn > 0 ? Controls{.Handbrake = true} : Obeys ? controls : Controls{};
  if (Asked.Horn && !honked) {
    Services.Sounds.Play("Audio/Horn.wav");
  }
  Before = Now;
}

void RunCar::Drive(float seconds) {
  if (Kept) {
    // Undoes whatever the last step did to a disabled car, so that it neither falls nor drifts.
    Chassis.Place(Now, glm::vec3(0));
    return;
  }
  if (Abandoned || TicksToRespawn > 0) {
    const glm::vec3 velocity = Chassis.Velocity();
    // Leaves out a downward speed, so the drag stops the car's travel and its climb but never
    // slows its fall: at y = -50 nothing is taken off, at y = 50 a share is.
    const glm::vec3 onward{velocity.x, std::max(velocity.y, 0.F), velocity.z};
    Chassis.SetVelocity(velocity - onward * Ease(StoppingDrag, seconds));
  }
  Chassis.Drive(Asked, seconds);
}

void RunCar::EndTick(std::span<const Contact> contacts, float seconds) {
  if (Kept) {
    return;
  }
  Now = Chassis.Placement();
  if (IsOnGround() && !Asked.Handbrake) {
    // Only the speed along the nose counts, so the wheels roll backwards in reverse and do not
    // turn in a sideways slide.
    WheelTravel += glm::dot(Chassis.Velocity(), glm::vec3(Now[2])) * seconds;
  }
  ShowCrashes(contacts);
  if (!Abandoned) {
    WatchForWreck();
  } else if (Now[3].y < Plan.Abyss()) {
    SetEnabled(false);
  }
}

void RunCar::ShowCrashes(std::span<const Contact> contacts) {
  // Counted down once a tick and not per contact: after a crash, further ones stay silent until
  // the 15th tick after it. Within a tick the first contact that is hard enough wins, not the
  // hardest.
  QuietTicks = std::max(QuietTicks - 1, 0);
  for (const Contact& contact : contacts) {
    if (contact.First.Is == Role::Car && contact.Jolt > CrashJolt && QuietTicks == 0) {
      QuietTicks = CrashSoundTicks;
      // A jolt of 90 plays at half volume, and from 180 on the volume stays at 1.
      Effects.Play("Audio/Crash*.wav", contact.Position, std::min(contact.Jolt / CrashJolt / 4, 1.F));
      Effects.Emit(fx::Sparks, {contact.Position, contact.Normal});
      Effects.Emit(fx::Dust, {.Position = contact.Position, .Direction = contact.Normal, .Scale = 2});
    }
  }
}

void RunCar::WatchForWreck() {
  // During the countdown the footing is not looked at, so one wreck is reported once. Put clears
  // Astray when the car returns.
  if (TicksToRespawn > 0) {
    if (--TicksToRespawn == 0) {
      Respawn();
    }
    return;
  }
  const Footing footing = Chassis.StandsOn();
  Astray = footing == Footing::Runway ? 0 : Astray + (footing == Footing::Air ? 1 : AstrayOffRoad);
  if (Astray > MaxAstray || Now[3].y < Plan.Limits.Min.y) {
    TicksToRespawn = RespawnTicks;
    Services.EntryPoints.Run->HUD_CarCrash(shared_from_this());
  }
}

void RunCar::Update(float seconds, float blend) {
  Shown = Between(Before, Now, blend);
  const auto speed = static_cast<float>(Speed());
  const float throttle = Asked.Boost ? 1 : Asked.Gas;
  const float inGear = std::fmod(speed, SpeedPerGear) / SpeedPerGear;
  // The pitch climbs within a gear and drops at each multiple of 215, as if shifting up; the last
  // term makes higher gears start higher. Below a speed of 1 the throttle alone decides.
  const float wanted =
      speed < 1 ? throttle * 0.8F : 0.15F + inGear * 0.45F + speed / Vehicle::TopBoostSpeed * 0.5F;
  Revs += (wanted - Revs) * Ease(14, seconds);

  const bool skids = IsOnGround() && speed > SkidSpeed && (Asked.Handbrake || Asked.Brake > 0);
  const bool scrapes = Chassis.Scraping() != 0 && speed > SkidSpeed;
  const bool boosts = Asked.Boost && !Kept;
  Engine.Set(Loudness * (0.45F + 0.35F * throttle), 0.7F + 1.3F * Revs);
  Booster.Set(boosts ? Loudness * 0.7F : 0);
  Tyres.Set(skids || scrapes ? Loudness * 0.6F : 0);
  // With no time passed, the loops above are still set, but particles would pile up on one spot.
  if (seconds <= 0) {
    return;
  }

  const glm::vec3 back = -Shown[2];
  if (boosts) {
    for (const glm::vec3& exhaust : Model.Exhausts) {
      Effects.Emit(fx::Flame, {Moved(Shown, exhaust), back, Chassis.Velocity()});
    }
  }
  if (scrapes) {
    // The sign of Scraping() picks the side that the sparks fly from.
    Effects.Emit(fx::Sparks,
                 {Moved(Shown, {Chassis.Scraping() * 13, 5, 10}), Up, Chassis.Velocity() * 0.8F, 0.5F});
  }
  if (skids && !Abandoned) {
    for (const float side : {-10.F, 10.F}) {
      Effects.Emit(fx::Smoke, {Moved(Shown, {side, 1, -16}), Up, Chassis.Velocity() * 0.6F, 0.4F});
    }
  }
}

void RunCar::Draw(Scene& scene) const {
  scene.Instances.push_back({Model.Body, Shown});
  const float lift = IsOnGround() ? std::clamp(Chassis.Sag(), -2.F, 2.F) : -1.5F;
  for (const CarWheel& wheel : Model.Wheels) {
    glm::mat4 placement = glm::translate(Shown, wheel.Center + Up * lift);
    // Steering comes before rolling, so that the axle turns with the wheel and the roll goes round
    // the turned axle.
    placement = glm::rotate(placement, wheel.Steers ? Chassis.Steering() * WheelLock : 0, Up);
    scene.Instances.push_back(
        {wheel.Geometry, glm::rotate(placement, WheelTravel / wheel.Radius, {1, 0, 0})});
  }
}

}  // namespace host
