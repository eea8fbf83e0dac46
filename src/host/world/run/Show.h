#pragma once

#include <glm/vec3.hpp>

#include <string_view>

#include "host/scene/Particles.h"

namespace host {

class ModelLibrary;
class SoundBoard;
struct Level;

namespace fx {
constexpr std::string_view Dust = "FX/Dust.xml";
constexpr std::string_view Sparks = "FX/Sparks.xml";
constexpr std::string_view Flame = "FX/Flame.xml";
constexpr std::string_view Explosion = "FX/Explosion.xml";
constexpr std::string_view Glints = "FX/Glints.xml";
constexpr std::string_view Smoke = "FX/Smoke.xml";
constexpr std::string_view Confetti = "FX/Confetti.xml";
}  // namespace fx

/// What a run looks and sounds like beyond its bodies. Nothing here acts back on the simulation.
class Show {
 public:
  /// Loads every effect that the level may play. Throws `DataError`.
  Show(const Level& level, ModelLibrary& models, SoundBoard& sounds);

  void Emit(std::string_view effect, const Emission& emission);
  /// The further from the player, the softer.
  void Play(std::string_view pattern, const glm::vec3& position, float volume = 1, float pitch = 1);

  void MoveListener(const glm::vec3& position) { Listener = position; }
  void Update(float seconds) { Cloud.Update(seconds); }
  void Draw(Scene& scene) const { Cloud.AddTo(scene); }

 private:
  ModelLibrary& Models;
  SoundBoard& Sounds;
  Particles Cloud;
  glm::vec3 Listener{0};
};

}  // namespace host
