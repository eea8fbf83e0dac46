/*
 * Opens SDL's default output and mixes the voices in its channels from SDL's audio callback. Play
 * puts a voice into an empty channel, Mix renders and sums the voices until they report themselves
 * finished, and Reap takes those out again. Play and Reap change the channels under the device
 * lock, which keeps the callback out meanwhile.
 */
#include "host/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/audio/Voice.h"

namespace host {
namespace {

constexpr int Rate = 44100;
constexpr int Stereo = 2;

/// Rounds off the peaks of a pile-up, which would otherwise crackle.
void Limit(std::span<float> samples) {
  constexpr float Knee = 0.7F;
  for (float& sample : samples) {
    if (const float excess = std::abs(sample) - Knee; excess > 0) {
      // Leaves up to 0.7 untouched and bends the rest towards 1: a sum of 1.0 becomes about 0.93,
      // with the sign kept.
      sample = std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
    }
  }
}

/// Holds the device's thread away from the channels.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : Device(device) { SDL_LockAudioDevice(Device); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  ~Locked() { SDL_UnlockAudioDevice(Device); }

 private:
  SDL_AudioDeviceID Device;
};

}  // namespace

AudioDevice::AudioDevice() {
  Started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!Started) {
    Reason = SDL_GetError();
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = Rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Stereo;
  wanted.samples = BufferFrames;
  wanted.callback = Mix;
  wanted.userdata = this;
  // Without changes allowed, SDL converts to whatever the card takes.
  Id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (Id == 0) {
    Reason = SDL_GetError();
    return;
  }
  // SDL opens a device paused, so the callback does not run before this.
  SDL_PauseAudioDevice(Id, 0);
}

AudioDevice::~AudioDevice() {
  if (IsOpen()) {
    // Closing ends the callback, which must happen before the channels and the scratch buffer are
    // destroyed.
    SDL_CloseAudioDevice(Id);
  }
  if (Started) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioDevice::Play(std::shared_ptr<Voice> voice) {
  if (!IsOpen()) {
    return;
  }
  const Locked locked(Id);
  // An empty pointer marks a free channel. If there is none, the voice is dropped and nothing
  // already playing is cut off.
  if (const auto free = std::ranges::find(Channels, nullptr); free != Channels.end()) {
    *free = std::move(voice);
  }
}

void AudioDevice::Reap() {
  if (!IsOpen()) {
    return;
  }
  // They go once the device is unlocked again, so that its thread does not wait for them.
  std::vector<std::shared_ptr<Voice>> finished;
  const Locked locked(Id);
  for (std::shared_ptr<Voice>& voice : Channels) {
    if (voice && voice->Finished) {
      finished.push_back(std::exchange(voice, nullptr));
    }
  }
}

void AudioDevice::Mix(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  const std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(float));
  std::ranges::fill(out, 0.0F);
  // Works in pieces no larger than the scratch buffer of 2048 floats, so a request for 3000 is
  // mixed as 2048 and then 952.
  for (std::size_t start = 0; start < out.size(); start += device.Scratch.size()) {
    const std::span<float> part = out.subspan(start, std::min(device.Scratch.size(), out.size() - start));
    const std::span<float> voiced(device.Scratch.data(), part.size());
    for (const std::shared_ptr<Voice>& voice : device.Channels) {
      if (voice && !voice->Finished) {
        voice->Render(voiced, Rate);
        std::ranges::transform(part, voiced, part.begin(), std::plus{});
      }
    }
  }
  Limit(out);
}

}  // namespace host
