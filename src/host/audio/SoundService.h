#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/system/CallQueue.h"
#include "platform/Sounds.h"

namespace platform {
class Log;
class Variables;
}  // namespace platform

namespace host {

class Assets;
class AudioDevice;
class LoadedSound;
struct Clip;

/// The sounds and the music. Sounds end by the frames' clock, so the game behaves the same with and without
/// a sound card.
class SoundService final : public platform::Sounds {
 public:
  /// A sound as a test sees it.
  struct Status {
    /// The path of its file, such as "Audio/Clicked.wav".
    std::string File;
    bool Playing = false;
    /// Its own volume, its group's and the fall-off with distance, multiplied.
    double Loudness = 0;
    double Pitch = 1;
  };

  SoundService(host::Assets& assets, const platform::Variables& variables, platform::Log& log);
  ~SoundService() override;

  /// Makes the sounds audible from now on; without a sound card it logs a line and all stays silent.
  void OpenDevice();
  /// Starts the music loop, unless it has been started.
  void StartMusic();
  /// Once a frame, with the real seconds since the last and the camera's position: runs the callbacks.
  void Update(double elapsedTime, platform::Vector listener);

  /// The files of the sounds most recently started, the latest last.
  [[nodiscard]] const std::vector<std::string>& Played() const { return History; }
  /// The sounds that are loaded and not destroyed, the music among them.
  [[nodiscard]] std::vector<Status> Alive() const;

  void Create(std::string_view file, bool spatial, std::function<void(platform::Sound)> loaded) override;
  [[nodiscard]] double GroupVolume(platform::SoundGroup group) const override;
  void SetGroupVolume(platform::SoundGroup group, double volume) override;

 private:
  /// A volume set by the game, which stands until the group's variable changes.
  struct Override {
    double Volume = 0;
    double Variable = -1;
  };

  [[nodiscard]] std::shared_ptr<const Clip> Load(std::string_view file);
  [[nodiscard]] double VariableOf(platform::SoundGroup group) const;
  [[nodiscard]] double LoudnessOf(const LoadedSound& sound) const;
  void Record(const std::string& file);

  host::Assets& Assets;
  const platform::Variables& Variables;
  platform::Log& Log;

  std::unique_ptr<AudioDevice> Device;
  std::map<std::string, std::shared_ptr<const Clip>> Clips;
  std::vector<std::shared_ptr<LoadedSound>> Loaded;
  CallQueue Callbacks;
  std::array<Override, 2> Overrides;
  platform::Vector Listener{0};
  std::vector<std::string> History;
  bool MusicStarted = false;
};

}  // namespace host
