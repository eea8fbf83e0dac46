#pragma once

#include <string_view>

#include "host/input/Controls.h"

namespace platform {
class Physics;
class Variables;
struct EntryPoints;
}  // namespace platform

namespace host {

class ModelLibrary;
class SoundBoard;
struct Level;
struct Scene;

struct StageServices {
  ModelLibrary& Models;
  SoundBoard& Sounds;
  platform::Variables& Variables;
  platform::Physics& Physics;
  platform::EntryPoints& EntryPoints;
};

/// A loaded scene: the garage or a stunt.
class Stage {
 public:
  virtual ~Stage() = default;

  [[nodiscard]] virtual const Level& Plan() const = 0;

  /// `seconds` is the game time that the tick covers.
  virtual void Tick(const Controls& controls, float seconds) = 0;
  /// Moves on by a frame of that many real seconds, and sets the scene's camera.
  virtual void Update(float seconds, float blend, Scene& scene) = 0;
  /// Adds all there is to see, as of the last `Update`.
  virtual void Draw(Scene& scene) const = 0;
  virtual void Trigger(std::string_view target) = 0;
};

}  // namespace host
