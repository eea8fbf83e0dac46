/*
 * Turns a run's requests into particles and sounds: Emit looks up the effect for the particle
 * cloud, and Play softens a sound by its distance from the listener.
 */
#include "host/world/run/Show.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>

#include "host/scene/ModelLibrary.h"
#include "host/world/SoundBoard.h"
#include "host/world/level/Level.h"

namespace host {
namespace {

constexpr float FullVolumeDistance = 300;

}  // namespace

Show::Show(const Level& level, ModelLibrary& models, SoundBoard& sounds) : Models(models), Sounds(sounds) {
  // Asking for the effects up front makes a bad one fail here and not in mid-run.
  for (const auto effect :
       {fx::Dust, fx::Sparks, fx::Flame, fx::Explosion, fx::Glints, fx::Smoke, fx::Confetti}) {
    std::ignore = Models.GetEffect(effect);
  }
  for (const Piece& piece : level.Pieces) {
    if (!piece.Reacts.Effect.empty()) {
      std::ignore = Models.GetEffect(piece.Reacts.Effect);
    }
  }
}

void Show::Emit(std::string_view effect, const Emission& emission) {
  Cloud.Emit(Models.GetEffect(effect), emission);
}

void Show::Play(std::string_view pattern, const glm::vec3& position, float volume, float pitch) {
  // Up to 300 units the volume is unchanged; at 600 it is halved.
  const float distance = std::max(glm::distance(position, Listener), FullVolumeDistance);
  Sounds.Play(pattern, volume * FullVolumeDistance / distance, pitch);
}

}  // namespace host
