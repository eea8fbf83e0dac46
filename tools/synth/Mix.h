#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace synth {

/// A stereo recording that grows as sound is added.
class Mix {
 public:
  /// `pan` runs from -1, left, to 1.
  void Add(std::span<const float> samples, double start, double gain, double pan);
  /// Adds that much of a small hall's echo.
  void AddRoom(double amount);
  /// Cuts the recording to that length and lays what came after it over the beginning.
  void Loop(double seconds);
  /// Cuts off the inaudible end.
  void Trim();
  /// Scales the highest peak to that many decibels of full scale.
  void Normalise(double decibels);

  /// The bytes of a 16-bit WAV file, mono when both sides are the same.
  [[nodiscard]] std::string AsWav() const;

 private:
  [[nodiscard]] std::size_t Frames() const { return Sides[0].size(); }
  [[nodiscard]] float PeakAt(std::size_t frame) const;
  [[nodiscard]] float Peak() const;

  std::array<std::vector<float>, 2> Sides;
};

}  // namespace synth
