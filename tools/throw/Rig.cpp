/*
 * Runs the world without a game and records what it reports. `Load` puts a new `Recorder` in
 * place, `Start` passes the countdown, and `Tick` advances world, cameras and sound together. Call
 * them in that order, since `Start` and `Tick` use the recorder that `Load` creates.
 */
#include "throw/Rig.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "host/system/SystemParts.h"
#include "host/world/level/Piece.h"

namespace stunt {
namespace {

constexpr double DamagePerPoint = 25000;

}  // namespace

void Recorder::CharacterDamage(double value, std::string_view /*boneName*/) {
  // Rounded per knock, so one below 12500 counts nothing however often it comes, and 37500 gives 2
  // points.
  HitPoints += std::round(value / DamagePerPoint);
}

void Recorder::HUD_StuntScore(const platform::Car& /*car*/, int type, double score) {
  Scores.push_back({type, score});
}

void Recorder::HUD_Hurlbolt_SetCamera(std::string_view camera, bool fail) {
  Cameras.emplace_back(camera);
  Failed = Failed || fail;
  // A failing camera also ends the stunt, so that whoever waits for a finish stops.
  Finishes += fail ? 1 : 0;
}

double Recorder::Total() const {
  return std::accumulate(Scores.begin(), Scores.end(), HitPoints,
                         [](double sum, const Score& score) { return sum + score.Points; });
}

int Recorder::Wallet() const {
  using namespace host::score_type;
  return std::accumulate(Scores.begin(), Scores.end(), 0, [](int sum, const Score& score) {
    return sum + (score.Type == YellowCoin   ? 1
                  : score.Type == OrangeCoin ? 2
                  : score.Type == RedCoin    ? 5
                                             : 0);
  });
}

Rig::Rig(host::SystemParts& system)
    : System(system),
      Sounds(system.Files, system.Variables, system.Log),
      World({system.Files, system.Log, system.Variables, Sounds, system.Entries,
             [this](std::string_view /*title*/, std::string_view text) { Complaint = text; }}) {}

bool Rig::Load(const std::string& level, const std::string& car) {
  // Set before the world starts, so that reports made during loading reach the new recorder and no
  // counts carry over.
  Events = std::make_shared<Recorder>();
  System.Entries.Run = Events;
  Complaint.clear();
  World.StartSinglePlayer({.Track = level, .Car = car, .Character = "Characters\\Player10"});
  World.Load();
  // Undoes the level gravity that an earlier flight may have left.
  World.SetGravity(host::UsualGravity);
  return Complaint.empty();
}

void Rig::Start() {
  World.FinishStart();
  for (int tick = 0; tick < host::CountdownTicks; ++tick) {
    Tick();
  }
  for (const auto& mover : Events->Movers) {
    mover->Start();
  }
}

void Rig::Tick(const host::Controls& controls) {
  constexpr double frameTime = 1.0 / host::TicksPerSecond;
  World.Tick(controls);
  // Takes the list away before firing, so a camera called for meanwhile waits for the next tick
  // instead of changing the list under the loop.
  for (const auto& camera : std::exchange(Events->Cameras, {})) {
    World.TriggerTarget(camera);
  }
  World.Update(frameTime, 1);
  Sounds.Update(frameTime, {});
}

}  // namespace stunt
