#pragma once

#include <functional>
#include <string_view>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

enum class SoundGroup { Effects, Music };

/// A loaded sound. The host keeps it until `Destroy`.
class SoundObject {
 public:
  virtual ~SoundObject() = default;

  virtual void AddToGroup(SoundGroup /*group*/) {}
  /// `ended` runs in a later frame, when a sound that does not loop has played to its end.
  virtual void Play(bool /*loop*/, std::function<void()> /*ended*/) {}
  virtual void Pause() {}
  virtual void Destroy() {}

  virtual void SetVolume(double /*volume*/) {}
  virtual void SetPitch(double /*pitch*/) {}
  virtual void Set3DAttributes(Vector /*position*/, Vector /*velocity*/) {}
  /// A spatial sound is at full volume within `min` of the camera and silent beyond `max`.
  virtual void SetDistances(double /*min*/, double /*max*/) {}
};

using Sound = Handle<SoundObject>;

class Sounds {
 public:
  virtual ~Sounds() = default;

  /// `loaded` runs in a later frame, and never for a file that cannot be loaded.
  virtual void Create(std::string_view file, bool spatial, std::function<void(Sound)> loaded) = 0;

  /// A group's volume also follows its variable, "FXVolume" or "MusicVolume", whenever that changes.
  [[nodiscard]] virtual double GroupVolume(SoundGroup group) const = 0;
  virtual void SetGroupVolume(SoundGroup group, double volume) = 0;
};

}  // namespace platform
