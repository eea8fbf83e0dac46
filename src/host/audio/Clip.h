#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// A decoded sound file, mono or interleaved stereo, never empty.
struct Clip {
  std::string File;
  int Rate = 0;
  std::size_t Channels = 1;
  std::vector<std::int16_t> Samples;

  [[nodiscard]] std::size_t Frames() const { return Samples.size() / Channels; }
  [[nodiscard]] double Seconds() const { return static_cast<double>(Frames()) / Rate; }
};

/// Nothing unless `contents` is a 16-bit WAV file with one or two channels.
[[nodiscard]] std::optional<Clip> DecodeWav(std::string file, std::string_view contents);

}  // namespace host
