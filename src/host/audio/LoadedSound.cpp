/*
 * Keeps the state of one sound on the frames' clock and passes loudness and pitch on to the voice
 * that makes it audible, if it has one. Play only marks a start; the owner collects it with
 * TakeStart, may ask for a voice, and calls Advance in later frames. Time therefore runs, and the
 * end callback fires, without any voice.
 */
#include "host/audio/LoadedSound.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "host/audio/Voice.h"

namespace host {
namespace {

constexpr double MaxVolume = 2;
constexpr double MinPitch = 0.05;
constexpr double MaxPitch = 8;

/// Unlike `std::clamp`, makes `low` of not-a-number, which must never reach the sound card.
double Bounded(double value, double low, double high) { return value > low ? std::min(value, high) : low; }

}  // namespace

void LoadedSound::Play(bool loop, std::function<void()> ended) {
  if (Destroyed) {
    return;
  }
  // Playing again while it sounds restarts it, whereas after Pause the old time is kept.
  if (Playing) {
    Time = 0;
  }
  Silence();
  Playing = true;
  JustStarted = true;
  Loop = loop;
  Ended = std::move(ended);
}

void LoadedSound::Pause() {
  Playing = false;
  Silence();
}

void LoadedSound::Destroy() {
  Pause();
  Destroyed = true;
}

void LoadedSound::SetVolume(double volume) { Volume = Bounded(volume, 0, MaxVolume); }

void LoadedSound::SetPitch(double pitch) { Speed = Bounded(pitch, MinPitch, MaxPitch); }

void LoadedSound::Set3DAttributes(platform::Vector position, platform::Vector /*velocity*/) {
  Position = position;
}

void LoadedSound::SetDistances(double min, double max) {
  MinDistance = min;
  MaxDistance = max;
}

std::shared_ptr<Voice> LoadedSound::MakeVoice(double loudness) {
  Heard = std::make_shared<Voice>(Source, Loop, Time);
  Steer(loudness);
  return Heard;
}

void LoadedSound::Advance(double elapsedTime, double loudness) {
  // Until the start has been taken, no time passes, so the clock and the voice set out from the
  // same point.
  if (!Playing || JustStarted) {
    return;
  }
  Steer(loudness);
  // Counted in seconds of the clip: at pitch 2, half a second of play uses up a whole one.
  Time += elapsedTime * Speed;
  if (Loop) {
    Time = std::fmod(Time, Source->Seconds());
  } else if (Time >= Source->Seconds()) {
    // The sound card lags a little behind, so the voice is left to play itself out.
    Heard.reset();
    Playing = false;
    Time = 0;
    // Emptied before the call, so the callback may call Play and leave a new callback behind.
    if (const auto ended = std::exchange(Ended, nullptr)) {
      ended();
    }
  }
}

double LoadedSound::VolumeAt(platform::Vector listener) const {
  const double distance = glm::distance(Position, listener);
  if (!Spatial || distance <= MinDistance) {
    return Volume;
  }
  // With distances 200 and 4000, a listener 2100 away gets nearness 0.5 and a quarter of the
  // volume.
  const double nearness = distance < MaxDistance ? (MaxDistance - distance) / (MaxDistance - MinDistance) : 0;
  return Volume * nearness * nearness;
}

void LoadedSound::Silence() {
  if (const auto voice = std::exchange(Heard, nullptr)) {
    voice->Stopping = true;
  }
}

void LoadedSound::Steer(double loudness) {
  if (Heard) {
    Heard->Loudness = static_cast<float>(loudness);
    Heard->Pitch = static_cast<float>(Speed);
  }
}

}  // namespace host
