/*
 * Resamples one clip to the device's rate, a buffer at a time. Each Render reads the requested
 * loudness and pitch once and glides to them from the values of the previous buffer, so a stop
 * becomes a fade to zero across one buffer.
 */
#include "host/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

Voice::Voice(std::shared_ptr<const Clip> clip, bool loop, double startTime)
    : Source(std::move(clip)), Loop(loop), Position(startTime * Source->Rate) {}

void Voice::Render(std::span<float> stereo, int rate) {
  // Read once: a stop that arrives during this buffer must wait for the next, or the voice would
  // finish without its fade.
  const bool stopping = Stopping;
  const float loudness = stopping ? 0 : Loudness.load();
  const float pitch = Pitch;
  if (!std::exchange(Started, true)) {
    // Only a sound played from its very start may begin at full strength.
    LastLoudness = Loop || Position > 0 ? 0 : loudness;
    LastPitch = pitch;
  }

  std::ranges::fill(stereo, 0.0F);
  const auto length = static_cast<double>(Source->Frames());
  const std::size_t frames = stereo.size() / 2;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    if (Position >= length) {
      if (!Loop) {
        Finished = true;
        return;
      }
      Position = std::fmod(Position, length);
    }
    const float glide = static_cast<float>(frame) / static_cast<float>(frames);
    const float gain = std::lerp(LastLoudness, loudness, glide);
    stereo[2 * frame] = gain * Sample(0);
    // In a mono clip this is channel 0 again, so both sides get the same sample.
    stereo[2 * frame + 1] = gain * Sample(Source->Channels - 1);
    // A 22050 Hz clip at pitch 1 advances half a frame per output frame at 44100 Hz.
    Position += static_cast<double>(std::lerp(LastPitch, pitch, glide)) * Source->Rate / rate;
  }
  LastLoudness = loudness;
  LastPitch = pitch;
  if (stopping) {
    Finished = true;
  }
}

float Voice::Sample(std::size_t channel) const {
  constexpr float FullScale = 32768;
  const auto frame = static_cast<std::size_t>(Position);
  // Past the last frame a loop blends into its first one, while a single playing holds the last
  // and never reads beyond the samples.
  const std::size_t next = frame + 1 < Source->Frames() ? frame + 1 : (Loop ? 0 : frame);
  const auto at = [&](std::size_t index) -> float {
    return Source->Samples[index * Source->Channels + channel];
  };
  return std::lerp(at(frame), at(next), static_cast<float>(Position - static_cast<double>(frame))) /
         FullScale;
}

}  // namespace host
