/*
 * Computes one voice sample by sample. For each sample `Render` takes the pitch from a curve and
 * the vibrato, shapes a wave at the running phase, and sends it through filter, distortion and
 * envelope in that order. The phase, the filter's memory and the noise generator carry over from
 * sample to sample, so samples must be made in order.
 */
#include "synth/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

/// What rounds off a jump in a wave at phase 0, so that it does not alias.
double StepCorrection(double phase, double step) {
  // `step` is the phase's advance per sample, so only samples within one step of the jump are
  // bent. Right after it the correction of -1 lifts the saw from -1 to 0, and right before it 1
  // lowers the saw from 1 to 0.
  if (phase < step) {
    return -std::pow(phase / step - 1, 2);
  }
  return phase > 1 - step ? std::pow((phase - 1) / step + 1, 2) : 0;
}

double Saw(double phase, double step) { return 2 * phase - 1 - StepCorrection(phase, step); }

double Fraction(double number) { return number - std::floor(number); }

double Oscillate(Wave wave, double phase, double step, std::mt19937& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(Turn * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Square:
      return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
    case Wave::Noise:
      break;
  }
  return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class TwoPole {
 public:
  double Process(double input, Filter kind, double cutoff, double resonance) {
    // The tangent runs to infinity at half the sample rate, so the cutoff is held at 0.45 of the
    // rate, 19845 Hz.
    const double g = std::tan(std::numbers::pi * std::min(cutoff / Rate, 0.45));
    const double damping = 1 / resonance;
    // Solved so that high + damping * band + low equals the input within the same sample.
    const double high = (input - (damping + g) * Band - Low) / (1 + g * (damping + g));
    const double band = g * high + Band;
    const double low = g * band + Low;
    Band = g * high + band;
    Low = g * band + low;
    return kind == Filter::LowPass ? low : kind == Filter::BandPass ? damping * band : high;
  }

 private:
  double Band = 0;
  double Low = 0;
};

// A decay of 0 means none at all, so an envelope without one stays at full level and ignores its
// sustain.
double Decayed(double time, double decay) { return decay > 0 ? std::exp(-time / decay) : 1; }

double Swing(const Wobble& wobble, double time) {
  return wobble.Depth * std::sin(Turn * wobble.Hertz * time);
}

}  // namespace

double Curve::At(double time, double noteLength) const {
  const double position =
      time / (Seconds > 0 ? Seconds : noteLength) * static_cast<double>(Values.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= Values.size()) {
    return Values.back();
  }
  // Moves by equal ratios, not equal differences: {100, 400} over 2 seconds gives 100 * 4^0.5 =
  // 200 after 1 second.
  return Values[index] * std::pow(Values[index + 1] / Values[index], Fraction(position));
}

std::vector<float> Layer::Render(double hertz, double noteLength, std::uint32_t seed) const {
  const double length = Length > 0 ? Length : noteLength;
  std::vector<float> samples(static_cast<std::size_t>((length + Release) * Rate));
  std::mt19937 noise(seed);
  TwoPole filter;
  double cycles = 0;

  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index) / Rate;
    const double step = hertz * Pitch.At(time, length) * (1 + Swing(Vibrato, time)) / Rate;
    const double bend = FmDepth * Decayed(time, FmDecay) * std::sin(Turn * FmRatio * cycles) / Turn;
    double value = Oscillate(Wave, Fraction(cycles + bend), step, noise);
    // Summed up instead of taken from `time`, so that the wave runs on without a jump while the
    // pitch moves.
    cycles += step;

    if (Filter != Filter::None) {
      value = filter.Process(value, Filter, Cutoff.At(time, length), Resonance);
    }
    if (Drive > 0) {
      value = std::tanh(Drive * value);
    }

    // The ramps are straight, so a release that laps over an equal attack adds up to a seamless loop.
    const double rise = time < Attack ? time / Attack : 1;
    // With a release of 0 no sample lies past `length`, so this does not divide by 0.
    const double fall = time > length ? 1 - (time - length) / Release : 1;
    const double level = std::lerp(Sustain, 1.0, Decayed(std::max(time - Attack, 0.0), Decay));
    samples[index] = static_cast<float>(value * Gain * rise * fall * level * (1 + Swing(Tremolo, time)));
  }
  return samples;
}

}  // namespace synth
