#pragma once

#include <functional>
#include <map>

#include "host/input/RawInput.h"

union SDL_Event;

namespace host {

/// Opens pads as they are plugged in. One whose buttons SDL knows reports the `XBOX0` keys; any other, a
/// wheel for one, reports the `JOY` keys.
class SdlPads {
 public:
  explicit SdlPads(RawInput& input);
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;
  ~SdlPads();

  void Handle(const SDL_Event& event);

 private:
  struct Pad {
    bool IsJoystick = false;
    std::function<void()> Close;
  };

  void Open(int deviceIndex);
  void Close(PadId pad);
  [[nodiscard]] bool IsJoystick(PadId pad) const;
  /// Reports an axis as two keys: `negative` and the one after it.
  void Axis(PadId pad, platform::KeyCode negative, int value);

  RawInput& Input;
  bool Available;
  std::map<PadId, Pad> Pads;
};

}  // namespace host
