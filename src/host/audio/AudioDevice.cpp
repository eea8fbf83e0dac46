#include "host/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/audio/Voice.h"

namespace host {
namespace {

constexpr int Rate = 44100;
constexpr int Stereo = 2;

std::span<float> AsSamples(void* stream, int bytes) {
  return {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
}

void RenderVoice(int /*channel*/, void* stream, int bytes, void* voice) {
  static_cast<Voice*>(voice)->Render(AsSamples(stream, bytes), Rate);
}

/// Rounds off the peaks of a pile-up, which would otherwise crackle.
void Limit(void* /*unused*/, Uint8* stream, int bytes) {
  constexpr float Knee = 0.7F;
  for (float& sample : AsSamples(stream, bytes)) {
    if (const float excess = std::abs(sample) - Knee; excess > 0) {
      sample = std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
    }
  }
}

}  // namespace

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  if (Mix_OpenAudioDevice(Rate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(reason);
  }
  Mix_AllocateChannels(ChannelCount);
  Mix_SetPostMix(Limit, nullptr);
  Silence = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(Zeros.data()), sizeof Zeros);
}

AudioDevice::~AudioDevice() {
  Mix_HaltChannel(-1);
  Mix_FreeChunk(Silence);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(std::shared_ptr<Voice> voice) {
  const auto free = std::ranges::find(Channels, nullptr);
  if (free == Channels.end()) {
    return;
  }
  const auto channel = static_cast<int>(free - Channels.begin());
  *free = std::move(voice);
  Mix_PlayChannel(channel, Silence, -1);
  Mix_RegisterEffect(channel, RenderVoice, nullptr, free->get());
}

void AudioDevice::Reap() {
  for (int channel = 0; std::shared_ptr<Voice> & voice : Channels) {
    if (voice && voice->Finished) {
      // Halting also removes the effect, so the sound card is done with the voice.
      Mix_HaltChannel(channel);
      voice.reset();
    }
    ++channel;
  }
}

}  // namespace host
