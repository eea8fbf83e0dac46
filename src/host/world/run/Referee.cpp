/*
 * Turns what happened in a tick into reactions, scores and the end of the stunt. `Judge` gathers
 * events from the contacts and from the pieces' own triggers, and `Handle` lets them act, best
 * score first. Wind, body hits and the check for the end follow, so that a score from the last
 * tick still counts. `Records` shares its indices with the level's pieces and remembers which have
 * acted; once `Over` is set, nothing more is scored.
 */
#include "host/world/run/Referee.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

#include "host/scene/Placements.h"
#include "host/world/Measures.h"
#include "host/world/camera/Director.h"
#include "host/world/run/Course.h"
#include "host/world/run/RunCar.h"
#include "host/world/run/RunDriver.h"
#include "host/world/run/Show.h"
#include "platform/EntryPoints.h"

namespace host {
namespace {

constexpr float DriverRadius = 5;
constexpr float CarRadius = 12;
constexpr int RepeatTicks = 20;
constexpr int ClatterTicks = 25;
constexpr float ClatterJolt = 40;
constexpr int MaxFlightTicks = 55 * TicksPerSecond;
constexpr float ConfettiPoints = 1000;
constexpr float SemitoneRatio = 1.0595F;
// Twelve semitones make an octave, so the pitch stops rising at about double.
constexpr int LongestCoinScale = 12;

/// The direction in which a blast throws something: away from it, and well up.
glm::vec3 BlastDirection(const glm::vec3& offset) {
  // The lower bound on the length lets a zero offset through as straight up. Even something right
  // below the blast keeps 0.4 of `Up`, so there is a direction to normalize.
  return glm::normalize(offset / std::max(glm::length(offset), 1.F) * 0.6F + Up);
}

}  // namespace

Referee::Referee(const Level& level, Course& course, const std::shared_ptr<RunCar>& car, RunDriver& driver,
                 Show& show, const StageServices& services)
    : Plan(level),
      Ground(course),
      Car(*car),
      CarHandle(car),
      Driver(driver),
      Effects(show),
      Services(services),
      Records(level.Pieces.size()) {}

bool Referee::IsLive() const { return Driver.IsRagdoll() && !Driver.IsKilled() && !Over; }

void Referee::Judge(std::span<const Contact> contacts, std::span<const BodyHit> hits, float step) {
  ++Ticks;
  // The old count is compared with the current one, so this holds just in the tick that sees a
  // respawn. Tidying comes before the triggers are tested, or props knocked over earlier would set
  // them off again.
  if (std::exchange(Respawns, Car.Respawns()) != Car.Respawns()) {
    TidyUp();
  }
  std::vector<Event> events;
  FindTouches(contacts, events);
  for (std::size_t index = 0; const auto& piece : Ground.Pieces()) {
    if (!piece->IsGone() && IsSetOff(*piece)) {
      // A zone can be large, so its effects belong where the driver is rather than at its middle.
      const bool atDriver = piece->Plan.Kind == PieceKind::Zone && piece->Plan.Reacts.When == Trigger::Touch;
      events.push_back({index, atDriver ? Driver.Position() : piece->Center()});
    }
    ++index;
  }
  Handle(std::move(events));
  Blow(step);
  for (const BodyHit& hit : hits) {
    // A piece that failed the stunt in `Handle` has set `Over`, and the hits of that tick are then
    // dropped.
    if (IsLive()) {
      Services.EntryPoints.Run->CharacterDamage(hit.Value, hit.Bone);
    }
  }
  CheckEnd();
}

// Clearing the records lets pieces that the car set off act again on the next approach.
void Referee::TidyUp() {
  std::ranges::fill(Records, Record{});
  for (const auto& piece : Ground.Pieces()) {
    piece->PutBack();
  }
}

// Covers touches of solid pieces, which show up as contacts; zones and coins are left to
// `IsSetOff`. Both sides of a contact are tried for clatter, as a prop may be either.
void Referee::FindTouches(std::span<const Contact> contacts, std::vector<Event>& events) {
  for (const Contact& contact : contacts) {
    NoteCollision(contact.First, contact);
    NoteCollision(contact.Second, contact);
    const auto piece = static_cast<std::size_t>(contact.Second.Index);
    if (contact.First.Is == Role::Bone && contact.Second.Index >= 0 &&
        Plan.Pieces[piece].Reacts.When == Trigger::Touch) {
      events.push_back({piece, contact.Position, static_cast<std::size_t>(contact.First.Index)});
    }
  }
}

void Referee::NoteCollision(const BodyTag& body, const Contact& contact) {
  const auto index = static_cast<std::size_t>(body.Index);
  // The role is tested before `Records` is read, because the index of another kind of body need
  // not be that of a piece.
  if (body.Is != Role::Prop || contact.Jolt < ClatterJolt || Ticks < Records[index].Quiet) {
    return;
  }
  Records[index].Quiet = Ticks + ClatterTicks;
  const CoursePiece& prop = *Ground.Pieces()[index];
  const bool pin = prop.Plan.Reacts.ScoreType == score_type::BowlingPin;
  if (pin && prop.State) {
    Services.EntryPoints.Objects->OnBowlingpinCollision(*prop.State);
  }
  // A jolt of 40 plays at about 0.17 and one of 192 reaches the cap of 0.8. The index spreads the
  // pitch from 0.9 to 1.1, so that neighbouring props sound different.
  Effects.Play(pin ? "Audio/Pin.wav" : "Audio/Clatter*.wav", contact.Position,
               std::min(contact.Jolt / ClatterJolt / 6, 0.8F), 0.9F + 0.05F * static_cast<float>(index % 5));
}

bool Referee::IsSetOff(const CoursePiece& piece) const {
  switch (piece.Plan.Reacts.When) {
    case Trigger::Touch:
      // Tests the whole way of the tick, so that a fast driver cannot skip a coin or a thin zone.
      return (piece.Plan.Kind == PieceKind::Zone || piece.Plan.Kind == PieceKind::Coin) && IsLive() &&
             piece.IsCrossed(Driver.From(), Driver.Position(), DriverRadius);
    case Trigger::Topple:
      return piece.IsToppled();
    case Trigger::Car:
      return !Driver.IsRagdoll() && Car.Speed() > 0 &&
             piece.IsCrossed(Car.Placement()[3], Car.Placement()[3], CarRadius);
    case Trigger::Prop:
      return std::ranges::any_of(Ground.Pieces(), [&](const auto& prop) {
        return prop->Plan.Kind == PieceKind::Prop && !prop->IsGone() && prop->IsToppled() &&
               piece.IsCrossed(prop->Center(), prop->Center(), DriverRadius);
      });
    case Trigger::Rest:
      break;
  }
  // `CheckEnd` ends the stunt at the same `StopTimer` value, so a rest zone gets its one chance in
  // that tick, before the check.
  return IsLive() && Driver.StopTimer() >= 1 &&
         piece.IsCrossed(Driver.Position(), Driver.Position(), DriverRadius);
}

void Referee::Blow(float step) {
  for (const auto& piece : Ground.Pieces()) {
    const Reaction& reaction = piece->Plan.Reacts;
    if ((reaction.Drag > 0 || reaction.Wind != glm::vec3(0)) && Driver.IsRagdoll() && !piece->IsGone() &&
        piece->IsCrossed(Driver.Position(), Driver.Position(), DriverRadius)) {
      // The wind turns with a moving piece and is scaled by the step, while drag takes off a share
      // of his velocity.
      Driver.Push(glm::mat3(piece->Displacement()) * reaction.Wind * step -
                  Driver.Velocity() * Ease(reaction.Drag, step));
    }
  }
}

void Referee::Handle(std::vector<Event> events) {
  // Where the driver touches two of a group at once, the better one counts.
  std::ranges::stable_sort(events, std::greater(),
                           [&](const Event& event) { return Plan.Pieces[event.Piece].Reacts.Points; });
  for (const Event& event : events) {
    CoursePiece& piece = *Ground.Pieces()[event.Piece];
    Record& record = Records[event.Piece];
    const Reaction& reaction = piece.Plan.Reacts;
    const bool repeats = (reaction.When == Trigger::Touch || reaction.When == Trigger::Car) &&
                         (reaction.Bounce || reaction.Boost || reaction.Launch);
    // The first event of a piece acts, and a repeating one acts again 20 ticks later: set off at
    // tick 100, it is ready at 120. Several bones touching it in one tick therefore count once.
    if (!record.Spent || (repeats && Ticks >= record.Ready)) {
      record.Ready = Ticks + RepeatTicks;
      ActAgain(piece, event);
    }
    if (!std::exchange(record.Spent, true)) {
      ActOnce(piece, event);
    }
  }
}

void Referee::ActAgain(CoursePiece& piece, const Event& event) {
  const Reaction& reaction = piece.Plan.Reacts;
  const glm::mat3 turn(piece.Displacement());
  const bool onCar = reaction.When == Trigger::Car;
  if (reaction.Bounce || reaction.Boost || reaction.Launch) {
    glm::vec3 velocity = onCar ? Car.Velocity() : Driver.VelocityBefore();
    if (reaction.Bounce) {
      const glm::vec3 normal = turn * glm::normalize(*reaction.Bounce);
      // Replaces the speed along the normal and keeps the rest. A bounce of (0, 300, 0) turns
      // (100, -200, 0) into (100, 300, 0), however hard he came down.
      velocity += turn * *reaction.Bounce - normal * glm::dot(velocity, normal);
    }
    // A launch overrides both the incoming velocity and a bounce; a boost adds to them.
    velocity =
        reaction.Launch ? turn * *reaction.Launch : velocity + turn * reaction.Boost.value_or(glm::vec3(0));
    if (onCar) {
      Car.SetVelocity(velocity);
    } else {
      Driver.Fling(velocity);
    }
    piece.Flash();
    if (reaction.Sound.empty()) {
      Effects.Play("Audio/Jump.wav", event.Position, 1, 0.8F);
    }
  }
  if (!reaction.Sound.empty()) {
    Effects.Play(reaction.Sound, event.Position);
  }
  if (!reaction.Effect.empty()) {
    Effects.Emit(reaction.Effect, {event.Position});
  }
}

void Referee::ActOnce(CoursePiece& piece, const Event& event) {
  const Reaction& reaction = piece.Plan.Reacts;
  // The group is entered last, so it is used up only by a piece that does score.
  if (reaction.ScoreType != 0 && IsLive() &&
      (reaction.Group.empty() || SpentGroups.insert(reaction.Group).second)) {
    Score(piece, event.Position);
  }
  if (reaction.Explode > 0) {
    Explode(piece);
  }
  if (reaction.Holds == Grip::Stick) {
    Driver.Stick(piece, event.Bone);
  } else if (reaction.Holds == Grip::Swallow) {
    Driver.Swallow(piece);
  }
  if (!reaction.Starts.empty()) {
    Ground.StartMovers(reaction.Starts);
  }
  if (reaction.Vanishes) {
    // This must precede `Remove`, after which there is no solid body to ask for. A blast has
    // already set his speed, so it is left out here.
    if (reaction.Explode == 0 && piece.Solid() != nullptr) {
      // It gives way rather than stopping him.
      Driver.Push(reaction.When == Trigger::Touch && !reaction.Bounce && !reaction.Boost && !reaction.Launch
                      ? Driver.VelocityBefore() * 0.9F - Driver.Velocity()
                      : glm::vec3(0));
      Effects.Emit(fx::Dust, {.Position = piece.Center(), .Scale = 2});
    }
    piece.Remove();
  }
  if (IsLive() && (reaction.Fails || !reaction.Camera.empty())) {
    CallCamera(reaction.Camera.empty() ? Director::FailCam : reaction.Camera, reaction.Fails);
  }
}

void Referee::Score(CoursePiece& piece, const glm::vec3& position) {
  const Reaction& reaction = piece.Plan.Reacts;
  if (piece.Plan.Kind == PieceKind::Coin) {
    // The first coin plays at normal pitch and each further one a semitone higher, up to the
    // twelfth step.
    const auto steps = static_cast<float>(std::min(CoinStreak++, LongestCoinScale));
    Effects.Play("Audio/Coin.wav", position, 0.7F, std::pow(SemitoneRatio, steps));
    Effects.Emit(fx::Glints, {position, Up, Driver.Velocity() * 0.5F, 0.4F});
  } else if (reaction.Points >= 0) {
    piece.Flash();
    Effects.Play("Audio/Score.wav", position);
    Effects.Emit(reaction.Points >= ConfettiPoints ? fx::Confetti : fx::Glints, {position});
  }
  if (reaction.When != Trigger::Rest) {
    Driver.Stir();
  }
  Services.EntryPoints.Run->HUD_StuntScore(CarHandle, reaction.ScoreType, reaction.Points);
}

void Referee::Explode(const CoursePiece& piece) {
  const Reaction& reaction = piece.Plan.Reacts;
  const glm::vec3 center = piece.Center();
  Effects.Play("Audio/Explosion.wav", center);
  Effects.Emit(fx::Explosion,
               {.Position = center, .Scale = std::clamp(reaction.BlastRadius / 150, 0.6F, 3.F)});
  // Within the radius, distance changes the direction of his throw but not its strength.
  if (const glm::vec3 offset = Driver.Position() - center; glm::length(offset) < reaction.BlastRadius) {
    // He keeps much of his way, so that one blast can carry him to the next.
    const glm::vec3 way = Driver.VelocityBefore() * glm::vec3(0.6F, 0, 0.6F);
    Driver.Fling(way + glm::normalize(BlastDirection(offset) + Up * 2.F) * reaction.Explode);
  }
  for (const auto& other : Ground.Pieces()) {
    const glm::vec3 offset = other->Center() - center;
    const float distance = glm::length(offset);
    if (other->Plan.Kind == PieceKind::Prop && other->Solid() != nullptr && distance < reaction.BlastRadius) {
      const glm::vec3 direction = BlastDirection(offset);
      // The speed falls from full at the centre to half at the rim: at 100 of a radius of 200 it
      // is three quarters.
      other->Solid()->SetVelocity(direction * reaction.Explode * (1 - distance / reaction.BlastRadius / 2));
      // The axis lies across the direction of flight, so the prop tumbles top first away from the
      // blast.
      other->Solid()->SetSpin(glm::cross(Up, direction) * 12.F);
    }
  }
}

void Referee::CheckEnd() {
  if (!IsLive()) {
    return;
  }
  const glm::vec3& at = Driver.Position();
  const Bounds& limits = Plan.Limits;
  // The upper limit of y is not tested: flying high does not end the stunt.
  const bool inside = at.x > limits.Min.x && at.x < limits.Max.x && at.y > limits.Min.y &&
                      at.z > limits.Min.z && at.z < limits.Max.z;
  if (!inside) {
    CallCamera(Director::FailCam, true);
  } else if (Driver.StopTimer() >= 1 || Driver.TicksInFlight() >= MaxFlightTicks) {
    // From the next tick `IsLive` is false, so the game hears of the finish once.
    Over = true;
    Services.EntryPoints.Run->HUD_StuntFinished(CarHandle);
  }
}

void Referee::CallCamera(std::string_view camera, bool fail) {
  // Both callers ask `IsLive` first, so a camera that does not fail the stunt cannot reopen one
  // that is over.
  Over = fail;
  Services.EntryPoints.Run->HUD_SetTempCar(CarHandle);
  Services.EntryPoints.Run->HUD_Hurlbolt_SetCamera(camera, fail);
}

}  // namespace host
