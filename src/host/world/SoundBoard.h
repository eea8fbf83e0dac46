#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Dice.h"
#include "platform/Sounds.h"

namespace host {

class Assets;

/// A sound that goes on for as long as this lives. It starts silent.
class SoundLoop {
 public:
  SoundLoop(platform::Sounds& sounds, std::string_view file);
  SoundLoop(const SoundLoop&) = delete;
  ~SoundLoop();

  void Set(float volume, float pitch = 1);

 private:
  /// Shared with the load, which may end after this has.
  std::shared_ptr<platform::Sound> Playing;
};

/// Plays the world's sounds.
class SoundBoard {
 public:
  SoundBoard(platform::Sounds& sounds, const Assets& assets) : Output(sounds), Data(assets) {}

  /// Plays one of the files that match the pattern, once. A bare name is one in the sound folder.
  void Play(std::string_view pattern, float volume = 1, float pitch = 1);
  [[nodiscard]] SoundLoop Loop(std::string_view file) { return {Output, file}; }

 private:
  platform::Sounds& Output;
  const Assets& Data;
  std::map<std::string, std::vector<std::string>, std::less<>> Matches;
  Dice Random{1};
};

}  // namespace host
