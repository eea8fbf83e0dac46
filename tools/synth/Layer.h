#pragma once

#include <cstdint>
#include <vector>

namespace synth {

constexpr int Rate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

/// Positive values spread evenly over `Seconds`, or over the whole note when that is 0. The last one stays.
struct Curve {
  std::vector<float> Values = {1};
  double Seconds = 0;

  [[nodiscard]] double At(double time, double noteLength) const;
};

struct Wobble {
  double Hertz = 0;
  double Depth = 0;
};

/// One oscillator with its filter and envelope. docs/sounds.md explains each field as an attribute.
struct Layer {
  synth::Wave Wave = Wave::Sine;
  Curve Pitch;
  Wobble Vibrato;
  /// A sine at a multiple of the pitch that bends the phase, by a depth that dies away.
  double FmRatio = 0;
  double FmDepth = 0;
  double FmDecay = 0;

  synth::Filter Filter = Filter::None;
  Curve Cutoff;
  double Resonance = 0.7;
  double Drive = 0;

  double Start = 0;
  /// 0 takes the note's.
  double Length = 0;
  double Attack = 0;
  double Decay = 0;
  double Sustain = 0;
  double Release = 0;
  Wobble Tremolo;
  double Gain = 1;
  double Pan = 0;

  /// The layer sounding for a note of that frequency and length; `seed` picks the noise.
  [[nodiscard]] std::vector<float> Render(double hertz, double noteLength, std::uint32_t seed) const;
};

}  // namespace synth
