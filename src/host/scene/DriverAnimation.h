#pragma once

#include <vector>

#include "host/scene/Skeleton.h"

namespace host {

class XmlFile;

/// Poses at moments of a loop. A single key is a still pose.
class DriverAnimation {
 public:
  /// Throws `DataError`.
  explicit DriverAnimation(const XmlFile& file);

  [[nodiscard]] Pose At(float seconds) const;

 private:
  struct Key {
    float Time;
    Pose Posture;
  };

  std::vector<Key> Keys;
  float Length;
};

}  // namespace host
