#pragma once

#include <array>
#include <memory>

struct Mix_Chunk;

namespace host {

class Voice;

/// The sound card, behind SDL_mixer. That cannot change a sound's pitch, so each channel plays silence and an
/// effect on it puts a `Voice` in its place.
class AudioDevice {
 public:
  /// Throws `std::runtime_error` when there is no sound card.
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// With every channel busy the voice is not heard.
  void Play(std::shared_ptr<Voice> voice);
  /// Frees the channels of finished voices.
  void Reap();

 private:
  static constexpr int ChannelCount = 48;
  static constexpr int BufferFrames = 1024;

  std::array<float, 2 * BufferFrames> Zeros{};
  Mix_Chunk* Silence = nullptr;
  std::array<std::shared_ptr<Voice>, ChannelCount> Channels;
};

}  // namespace host
