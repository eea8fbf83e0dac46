#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/core/Event.h"
#include "game/core/Scope.h"
#include "platform/Services.h"
#include "platform/Sounds.h"

namespace core {

/// One-shot sounds in the effects group, and the fade that ducks the music.
class Audio {
 public:
  Audio(const platform::Services& host, Scheduler& physicsThread)
      : Host(host), PhysicsThread(physicsThread) {}

  /// `loaded` gets the sound in a later frame and must see to it that it is destroyed.
  void CreateSound(std::string_view fileName, bool spatial, std::function<void(platform::Sound)> loaded);
  void PlaySound(std::string_view fileName);
  void PlaySound3D(std::string_view fileName, double volume, platform::Vector position, double minDistance,
                   double maxDistance);
  /// Plays one of the files that match a name or a pattern such as "Audio\CloseSlider*.WAV".
  void playsound(std::string_view wildcard);

  /// Hold and continue the `TempSounds`.
  void Pause();
  void Resume();

  /// Fades the music towards `factor` times "MusicVolume", in place of any fade in progress.
  void FadeMusicVolume(double factor);

  std::vector<platform::Sound> TempSounds;
  Event PausedEvent;

 private:
  const platform::Services& Host;
  Scheduler& PhysicsThread;
  Thread FadeMusicThread;
  Scope Lifetime;
};

/// Plays a loaded sound once and destroys it at its end.
void PlayOnce(const platform::Sound& sound);

}  // namespace core
