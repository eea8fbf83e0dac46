#pragma once

#include <memory>
#include <utility>

#include "platform/Sounds.h"

namespace host {

class Voice;
struct Clip;

/// A sound that the game or the world holds: its settings, and how far it has played by the frames' clock.
class LoadedSound final : public platform::SoundObject {
 public:
  LoadedSound(std::shared_ptr<const Clip> clip, bool spatial) : Source(std::move(clip)), Spatial(spatial) {}
  ~LoadedSound() override { Silence(); }

  void AddToGroup(platform::SoundGroup group) override { MixGroup = group; }
  /// Goes on where it was paused; otherwise starts from the beginning.
  void Play(bool loop, std::function<void()> ended) override;
  void Pause() override;
  void Destroy() override;
  void SetVolume(double volume) override;
  void SetPitch(double pitch) override;
  void Set3DAttributes(platform::Vector position, platform::Vector velocity) override;
  void SetDistances(double min, double max) override;

  /// True once after each `Play`.
  [[nodiscard]] bool TakeStart() { return std::exchange(JustStarted, false); }
  /// The voice that makes this playing audible, and follows it from now on.
  [[nodiscard]] std::shared_ptr<Voice> MakeVoice(double loudness);
  /// Plays on; at the end of a sound that does not loop, runs its callback.
  void Advance(double elapsedTime, double loudness);

  [[nodiscard]] const Clip& Contents() const { return *Source; }
  [[nodiscard]] platform::SoundGroup Group() const { return MixGroup; }
  [[nodiscard]] bool IsPlaying() const { return Playing; }
  [[nodiscard]] bool IsDestroyed() const { return Destroyed; }
  [[nodiscard]] double Pitch() const { return Speed; }
  /// Its own volume, as heard from there.
  [[nodiscard]] double VolumeAt(platform::Vector listener) const;

 private:
  void Silence();
  void Steer(double loudness);

  std::shared_ptr<const Clip> Source;
  bool Spatial;
  platform::SoundGroup MixGroup = platform::SoundGroup::Effects;
  double Volume = 1;
  double Speed = 1;
  platform::Vector Position{0};
  double MinDistance = 200;
  double MaxDistance = 4000;

  bool Playing = false;
  bool JustStarted = false;
  bool Destroyed = false;
  bool Loop = false;
  double Time = 0;
  std::function<void()> Ended;
  std::shared_ptr<Voice> Heard;
};

}  // namespace host
