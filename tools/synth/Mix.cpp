/*
 * Collects sounds in two float buffers, left and right, and turns them into a WAV file. `Add` lays
 * samples on top of what is there; the echo, the loop or the trim then change the length, and
 * `Normalise` sets the level before `AsWav` rounds to 16 bits. Both buffers keep the same length
 * throughout, since `Frames` asks only the left one.
 */
#include "synth/Mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/system/LittleEndian.h"
#include "synth/Layer.h"

namespace synth {
namespace {

using host::AppendLittleEndian;

// Rounds to the nearest frame, so that a tiny error in a time does not move it by a whole one.
// Seconds must not be negative, as the result is unsigned.
std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * Rate)); }

/// Damped comb filters side by side, then all-pass filters in a row. `stretch` sets the two sides apart.
std::vector<float> Echo(const std::vector<float>& dry, std::size_t stretch) {
  constexpr std::size_t CombDelays[] = {1201, 1327, 1459, 1583, 1723, 1871};
  constexpr std::size_t AllPassDelays[] = {593, 401, 211};
  constexpr float Feedback = 0.78F;
  constexpr float Brightness = 0.55F;
  constexpr float BassFollow = 0.04F;

  // The bass stays dry; it would only muddy the hall.
  std::vector<float> input = dry;
  // `bass` trails the sample slowly and so follows only what lies below roughly 280 Hz, which is
  // then subtracted.
  for (float bass = 0; float& sample : input) {
    bass += BassFollow * (sample - bass);
    sample -= bass;
  }

  std::vector<float> wet(dry.size());
  for (const std::size_t delay : CombDelays) {
    std::vector<float> line(delay + stretch);
    float damped = 0;
    for (std::size_t frame = 0; frame < wet.size(); ++frame) {
      // The line is a ring, so the cell still holds what was written `line.size()` frames ago. It
      // must be read before it is overwritten; the first echo comes after 1201 frames, about 27
      // ms.
      float& cell = line[frame % line.size()];
      wet[frame] += cell / std::size(CombDelays);
      // Smooths what is fed back, so high tones fade faster than low ones. `Feedback` below 1
      // makes the echo die out.
      damped += Brightness * (cell - damped);
      cell = input[frame] + Feedback * damped;
    }
  }
  for (const std::size_t delay : AllPassDelays) {
    std::vector<float> line(delay + stretch);
    for (std::size_t frame = 0; frame < wet.size(); ++frame) {
      float& cell = line[frame % line.size()];
      // Lets all frequencies through equally loud but smears them in time, which blurs the
      // separate echoes of the combs.
      const float fed = wet[frame] + cell / 2;
      wet[frame] = cell - fed / 2;
      cell = fed;
    }
  }
  return wet;
}

}  // namespace

void Mix::Add(std::span<const float> samples, double start, double gain, double pan) {
  const std::size_t first = FramesIn(start);
  // The near side keeps its full gain and only the far one drops: a pan of 0.5 gives 0.5 on the
  // left and 1 on the right.
  const double gains[] = {gain * std::min(1 - pan, 1.0), gain * std::min(1 + pan, 1.0)};
  for (std::size_t side = 0; side < Sides.size(); ++side) {
    Sides[side].resize(std::max(Sides[side].size(), first + samples.size()));
    for (std::size_t index = 0; index < samples.size(); ++index) {
      Sides[side][first + index] += static_cast<float>(gains[side] * samples[index]);
    }
  }
}

void Mix::AddRoom(double amount) {
  constexpr double TailSeconds = 1.5;
  constexpr std::size_t StereoStretch = 29;
  for (std::size_t stretch = 0; auto& side : Sides) {
    // `Echo` returns as many frames as it gets, so the room for the tail must be there first.
    side.resize(side.size() + FramesIn(TailSeconds));
    std::ranges::transform(side, Echo(side, stretch), side.begin(),
                           [&](float dry, float wet) { return dry + static_cast<float>(amount) * wet; });
    stretch += StereoStretch;
  }
}

void Mix::Loop(double seconds) {
  const std::size_t length = FramesIn(seconds);
  for (auto& side : Sides) {
    for (std::size_t frame = length; frame < side.size(); ++frame) {
      // A tail longer than the loop wraps more than once: with a length of 100, frames 100 and 200
      // both land on 0. The length must be at least one frame.
      side[frame % length] += side[frame];
    }
    side.resize(length);
  }
}

void Mix::Trim() {
  // A thousandth of the peak is 60 decibels below it.
  const float audible = Peak() / 1000;
  std::size_t length = Frames();
  while (length > 1 && PeakAt(length - 1) < audible) {
    --length;
  }
  for (auto& side : Sides) {
    side.resize(length);
  }
}

void Mix::Normalise(double decibels) {
  const auto gain = static_cast<float>(std::pow(10, decibels / 20)) / Peak();
  for (auto& side : Sides) {
    for (float& sample : side) {
      sample *= gain;
    }
  }
}

std::string Mix::AsWav() const {
  // What follows the size field, without the samples: 4 bytes of "WAVE", 24 of format chunk and 8
  // of data chunk header.
  constexpr std::size_t HeaderRest = 36;
  constexpr std::size_t FormatSize = 16;
  constexpr std::size_t Pcm = 1;
  const std::size_t channels = Sides[0] == Sides[1] ? 1 : 2;
  const std::size_t frameSize = channels * sizeof(std::int16_t);

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, HeaderRest + Frames() * frameSize, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, FormatSize, 4);
  AppendLittleEndian(bytes, Pcm, 2);
  AppendLittleEndian(bytes, channels, 2);
  AppendLittleEndian(bytes, Rate, 4);
  AppendLittleEndian(bytes, Rate * frameSize, 4);
  AppendLittleEndian(bytes, frameSize, 2);
  AppendLittleEndian(bytes, 8 * sizeof(std::int16_t), 2);
  bytes += "data";
  AppendLittleEndian(bytes, Frames() * frameSize, 4);
  for (std::size_t frame = 0; frame < Frames(); ++frame) {
    for (std::size_t side = 0; side < channels; ++side) {
      // Samples must lie within -1 to 1 or they wrap around, so normalise to 0 decibels or less
      // first.
      AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(Sides[side][frame] * INT16_MAX)), 2);
    }
  }
  return bytes;
}

float Mix::PeakAt(std::size_t frame) const {
  return std::max(std::abs(Sides[0][frame]), std::abs(Sides[1][frame]));
}

float Mix::Peak() const {
  // Not 0, so that `Normalise` can divide by it even when the recording is silent.
  float peak = 1e-9F;
  for (std::size_t frame = 0; frame < Frames(); ++frame) {
    peak = std::max(peak, PeakAt(frame));
  }
  return peak;
}

}  // namespace synth
