#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "host/audio/Clip.h"

namespace host {

/// One playing of a clip at a changing pitch and loudness. The atomics are for the logic thread; `Render` is
/// the sound card's.
class Voice {
 public:
  /// Starts `startTime` seconds into the clip.
  Voice(std::shared_ptr<const Clip> clip, bool loop, double startTime);

  /// Fills interleaved stereo frames, gliding to the loudness and pitch asked for so that no step clicks.
  void Render(std::span<float> stereo, int rate);

  std::atomic<float> Loudness = 0;
  std::atomic<float> Pitch = 1;
  /// Fades the voice out and finishes it.
  std::atomic<bool> Stopping = false;
  std::atomic<bool> Finished = false;

 private:
  [[nodiscard]] float Sample(std::size_t channel) const;

  std::shared_ptr<const Clip> Source;
  bool Loop;
  /// In frames of the clip.
  double Position;
  bool Started = false;
  float LastLoudness = 0;
  float LastPitch = 1;
};

}  // namespace host
