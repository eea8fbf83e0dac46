#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace host {

class Voice;

/// The sound card, through SDL's own audio. Each of its channels plays one `Voice`, which renders its clip at
/// the pitch and loudness it is given; the channels are added up and their peaks rounded off.
class AudioDevice {
 public:
  /// Without a sound card it stays closed, and `Problem` says why.
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  [[nodiscard]] bool IsOpen() const { return Id != 0; }
  [[nodiscard]] const std::string& Problem() const { return Reason; }

  /// With every channel busy, or the device closed, the voice is not heard.
  void Play(std::shared_ptr<Voice> voice);
  /// Frees the channels of finished voices.
  void Reap();

 private:
  static constexpr int ChannelCount = 48;
  static constexpr int BufferFrames = 1024;

  /// The sound card's thread: fills `stream` with the sum of the voices.
  static void Mix(void* self, std::uint8_t* stream, int bytes);

  /// SDL's number for the open device.
  std::uint32_t Id = 0;
  /// SDL's audio stays up as long as this object, even without a device: taking it down waits for a thread
  /// that looks for new sound cards ten times a second, which would hold up the start.
  bool Started = false;
  std::string Reason;
  /// Written by the logic thread only while the device is locked.
  std::array<std::shared_ptr<Voice>, ChannelCount> Channels;
  /// Where the sound card's thread renders one voice before adding it.
  std::array<float, 2 * BufferFrames> Scratch{};
};

}  // namespace host
